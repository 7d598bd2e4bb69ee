#include "engine/storage/kept_file.h"

#include <cerrno>
#include <filesystem>

namespace hueloom {
namespace {

// Far more than any folder should ever gather; beyond it the file stays where it is.
constexpr int kMostSetAside = 1000;

std::error_code ErrorOf(int number) {
  return {number, std::generic_category()};
}

// The first name under which nothing lies yet.
std::optional<std::string> FreeDamagedPath(const std::string& path) {
  const std::string first = DamagedFilePath(path);
  for (int number = 1; number <= kMostSetAside; ++number) {
    std::string name = number == 1 ? first : first + "." + std::to_string(number);
    if (!PathExists(name)) {
      return name;
    }
  }
  return std::nullopt;
}

// Keeps the damaged bytes under a free name and leaves the file where it is, so that the path is never
// empty until the good copy replaces it.
SetAsideResult KeepDamagedBytes(const std::string& path, ByteView bytes, FileAccess access) {
  std::optional<std::string> name = FreeDamagedPath(path);
  if (!name) {
    return {{}, ErrorOf(EEXIST)};
  }
  if (const WriteResult written = WriteFileSafely(*name, bytes, access); !written) {
    return {{}, written.error};
  }
  return {std::move(*name), {}};
}

}  // namespace

std::string KeptCopyPath(const std::string& path) {
  return path + ".bak";
}

std::string DamagedFilePath(const std::string& path) {
  return path + ".damaged";
}

KeptFileWrite WriteKeptFile(const std::string& path, ByteView bytes, FileAccess access) {
  KeptFileWrite written{WriteFileSafely(path, bytes, access), std::nullopt};
  // Never a copy newer than the file: after a failure or a crash between the two, the file is the newer.
  if (written.file) {
    written.copy = WriteFileSafely(KeptCopyPath(path), bytes, access);
  }
  return written;
}

KeptFileRead ReadKeptFile(const std::string& path, const KeptFileCheck& check, FileAccess access,
                          WithoutGoodCopy withoutGoodCopy) {
  KeptFileRead read;
  if (!PathExists(path)) {
    return read;
  }
  const std::string copyPath = KeptCopyPath(path);
  const std::optional<Bytes> file = ReadFile(path);
  if (file && check(*file)) {
    if (ReadFile(copyPath) != file) {
      read.copyRenewed = WriteFileSafely(copyPath, *file, access);
    }
    read.source = KeptFileRead::Source::File;
    return read;
  }

  read.wasDamaged = true;
  const std::optional<Bytes> copy = ReadFile(copyPath);
  if (!copy || !check(*copy)) {
    if (withoutGoodCopy == WithoutGoodCopy::SetAside) {
      read.setAside = SetDamagedFileAside(path);
    }
    return read;
  }
  read.source = KeptFileRead::Source::Copy;
  // What cannot be read, a folder for one, can only be moved out of the way.
  read.setAside = file ? KeepDamagedBytes(path, *file, access) : SetDamagedFileAside(path);
  if (*read.setAside) {
    read.putBack = WriteFileSafely(path, *copy, access);
  }
  return read;
}

SetAsideResult SetDamagedFileAside(const std::string& path) {
  std::optional<std::string> name = FreeDamagedPath(path);
  if (!name) {
    return {{}, ErrorOf(EEXIST)};
  }
  std::error_code error;
  std::filesystem::rename(path, *name, error);
  if (error) {
    return {{}, error};
  }
  return {std::move(*name), {}};
}

bool RemoveKeptFile(const std::string& path) {
  const bool isFileGone = RemoveFile(path);
  return RemoveFile(KeptCopyPath(path)) && isFileGone;
}

}  // namespace hueloom
