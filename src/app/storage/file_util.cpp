/*
 * Wraps the engine's file functions with logging, a second try through the native side and a
 * record of what was last written where. The record lets a repeated write of the same bytes be
 * skipped, so each path that changes or removes a file must clear or renew its entry. The "kept"
 * functions handle a file together with its copy and report their saves to SaveSpell; the plain
 * ones handle a single file.
 */
#include "app/storage/file_util.h"

#include <filesystem>
#include <unordered_map>

#include "app/storage/save_spell.h"
#include "bridge/sdk_manager.h"
#include "engine/assets/assets.h"
#include "engine/codec/digest.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

// By path, the digest of the last write that succeeded.
std::unordered_map<std::string, std::string> mMD5RecordDict;

// Only the size is asked of the disk; the contents are judged by the record. A missing file has no
// size and never matches, but a change of equal length made elsewhere goes unseen, so code that
// changes a file by other means must call ClearMD5.
bool HoldsAlready(const std::string& path, const std::string& md5, size_t size) {
  const auto record = mMD5RecordDict.find(path);
  return record != mMD5RecordDict.end() && record->second == md5 && FileSize(path) == size;
}

// After a write that failed: a full disk is told; any other failure gets one more try through the native
// side. True when that try wrote the file.
bool Recover(const std::string& path, ByteView bytes, const WriteResult& result) {
  Log::Error("FileUtil: WriteAllBytes() error! msg = {}: {}", path, result.message());
  if (result.isDiskFull()) {
    FileUtil::onDiskFullErrorMessageReceived.Raise();
    // The native side would write to the same full disk, so it is not tried.
    return false;
  }
  SDKManager* const bridge = SDKManager::Instance();
  // Without a bridge, the first failure stands.
  return bridge && bridge->WriteFileByNative(path, bytes);
}

bool Write(const std::string& path, ByteView bytes) {
  const WriteResult result = WriteFileSafely(path, bytes);
  return result || Recover(path, bytes, result);
}

void Remember(const std::string& path, ByteView bytes, std::string md5) {
  // Empty contents are not recorded, so an empty write goes to the disk each time.
  if (!bytes.empty()) mMD5RecordDict[path] = std::move(md5);
}

// A path that does not exist counts as removed, since remove_all reports no error for it.
bool RemoveTree(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) Log::Error("FileUtil: could not delete {}: {}", path.string(), error.message());
  return !error;
}

}  // namespace

// The digest is computed even with checkMD5 off: that flag only forces the write, and the result
// is still recorded for later calls.
bool FileUtil::WriteAllBytes(const std::string& path, ByteView bytes, bool checkMD5) {
  if (path.empty()) return false;
  std::string md5 = Md5Hex(bytes);
  if (checkMD5 && HoldsAlready(path, md5, bytes.size())) return true;

  // The record goes before the write. If the write fails, the file's state is uncertain, and an
  // old entry could make a later write of the earlier bytes look unnecessary.
  ClearMD5(path);
  if (!Write(path, bytes)) return false;
  Remember(path, bytes, std::move(md5));
  return true;
}

bool FileUtil::WriteAllText(const std::string& path, std::string_view contents) {
  return WriteAllBytes(path, AsBytes(contents));
}

// Answers whether a write would change anything, not whether the disk would accept it.
bool FileUtil::CanWrite(ByteView bytes, const std::string& path) {
  return !HoldsAlready(path, Md5Hex(bytes), bytes.size());
}

void FileUtil::ClearMD5(const std::string& path) {
  mMD5RecordDict.erase(path);
}

bool FileUtil::WriteKeptBytes(const std::string& path, ByteView bytes) {
  if (path.empty()) return false;
  const std::string copyPath = KeptCopyPath(path);
  std::string md5 = Md5Hex(bytes);
  // Both files must match, so a lost copy alone is enough to have the pair written again. Skipping
  // here reports nothing to SaveSpell, but cannot hide a recovery: a failed save leaves no
  // records, so the next one gets as far as the report.
  if (HoldsAlready(path, md5, bytes.size()) && HoldsAlready(copyPath, md5, bytes.size())) return true;

  ClearMD5(path);
  ClearMD5(copyPath);
  const KeptFileWrite written = WriteKeptFile(path, bytes);
  // A file that only the native side could write has a copy older than itself, which its next read renews.
  const bool isSaved = written || Recover(path, bytes, written.file);
  if (written) {
    if (*written.copy) {
      // A failed copy does not fail the save. It only stays unrecorded, so the next call writes
      // both files again even for the same bytes. The digest is copied here because the line for
      // the main file moves it away.
      Remember(copyPath, bytes, md5);
    } else {
      Log::Error("FileUtil: the copy of {} was not written: {}", path, written.copy->message());
    }
    // A file written by the native side is not recorded, which makes the next save go through
    // WriteKeptFile again and bring the copy up to date.
    Remember(path, bytes, std::move(md5));
  }
  SaveSpell::Report(path, isSaved);
  return isSaved;
}

// True means that usable contents were read, from the file or from its copy, even if tidying up
// afterwards failed. The rest of the function only logs how that tidying went.
bool FileUtil::ReadKept(const std::string& path, const KeptFileCheck& check) {
  const KeptFileRead read = ReadKeptFile(path, check);
  // Either file may now hold other bytes than this run last wrote there.
  ClearMD5(path);
  ClearMD5(KeptCopyPath(path));
  // The outer test asks whether a renewal was tried, the inner one whether it worked; setAside and
  // putBack below are read the same way.
  if (read.copyRenewed && !*read.copyRenewed) {
    Log::Error("FileUtil: the copy of {} could not be renewed: {}", path, read.copyRenewed->message());
  }
  if (!read.wasDamaged) return static_cast<bool>(read);

  const std::string whether = read ? "its copy is read in its place" : "it has no good copy";
  // The cases run from worst to mildest: the damaged file is still in place, it is set aside but
  // the copy could not replace it, or neither step failed, which is only a warning.
  if (!read.setAside || !*read.setAside) {
    Log::Error("FileUtil: {} is damaged and {}, but it cannot be set aside: {}", path, whether,
               read.setAside ? read.setAside->message() : "it was left");
  } else if (read.putBack && !*read.putBack) {
    Log::Error("FileUtil: {} is damaged and {}; it is kept as {}, but the copy cannot take its place: {}",
               path, whether, read.setAside->path, read.putBack->message());
  } else {
    Log::Warning("FileUtil: {} is damaged and {}; it is kept as {}", path, whether, read.setAside->path);
  }
  return static_cast<bool>(read);
}

// ReadKept can answer from the copy, so both files have to go.
void FileUtil::DeleteKept(const std::string& path) {
  Delete(path);
  Delete(KeptCopyPath(path));
}

std::optional<Bytes> FileUtil::ReadAllBytes(const std::string& path) {
  std::string error;
  std::optional<Bytes> bytes = ReadFile(path, &error);
  if (!bytes) Log::Error("FileUtil: ReadAllBytes() error! msg = {}", error);
  return bytes;
}

std::optional<std::string> FileUtil::ReadAllText(const std::string& path) {
  std::string error;
  std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) Log::Error("FileUtil: ReadAllText() error! msg = {}", error);
  return text;
}

// The source is read whole into memory and written by WriteAllBytes, so a copy gets the same
// disk-full message, native second try and record as other writes.
bool FileUtil::Copy(const std::string& srcFilePath, const std::string& destFilePath, bool overwrite) {
  std::string error;
  if (!overwrite && FileExists(destFilePath)) {
    error = destFilePath + " already exists";
  } else if (const std::optional<Bytes> bytes = ReadFile(srcFilePath, &error)) {
    return WriteAllBytes(destFilePath, *bytes);
  }
  Log::Error("FileUtil: Copy() error! msg = {}", error);
  return false;
}

void FileUtil::Delete(const std::string& path) {
  if (path.empty()) return;
  if (!RemoveFile(path)) Log::Error("FileUtil: could not delete {}", path);
  // Cleared even if the removal failed; the cost is at most one needless write.
  ClearMD5(path);
}

void FileUtil::CreateDirectoryIfNeed(const std::string& folderPath) {
  if (!folderPath.empty() && !CreateFolder(folderPath))
    Log::Error("FileUtil: could not create {}", folderPath);
}

// A missing folder gives false. Records of the files inside may remain, but they match nothing,
// because HoldsAlready also needs the file's size on disk.
bool FileUtil::DeleteFolderRecursive(const std::string& folderPath) {
  return FolderExists(folderPath) && RemoveTree(folderPath);
}

bool FileUtil::DeleteFolderContentRecursive(const std::string& folderPath) {
  std::error_code error;
  bool isEmptied = true;
  for (const auto& entry : std::filesystem::directory_iterator(folderPath, error)) {
    // The removal runs first on each pass, so one entry that cannot be deleted does not spare the
    // others. The folder itself stays, and one that cannot be opened gives false through the
    // error.
    isEmptied &= RemoveTree(entry.path());
  }
  return isEmptied && !error;
}

std::string FileUtil::GetBuiltInAssetsUrlPrefix() {
  return "file://" + Assets::root() + "/";
}

}  // namespace hueloom
