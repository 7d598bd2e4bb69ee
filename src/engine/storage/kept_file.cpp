#include "engine/storage/kept_file.h"

#include <cstdio>

namespace hueloom {

std::string KeptCopyPath(const std::string& path) {
  return path + ".bak";
}

std::string DamagedFilePath(const std::string& path) {
  return path + ".damaged";
}

WriteResult WriteKeptFile(const std::string& path, ByteView bytes, FileAccess access) {
  WriteResult written = WriteFileSafely(path, bytes, access);
  // Never a copy newer than the file: after a failure or a crash between the two, the file is the newer.
  if (written) {
    WriteFileSafely(KeptCopyPath(path), bytes, access);
  }
  return written;
}

KeptFileRead ReadKeptFile(const std::string& path, const KeptFileCheck& check, FileAccess access) {
  KeptFileRead read;
  if (!FileExists(path)) {
    return read;
  }
  const std::string copyPath = KeptCopyPath(path);
  const std::optional<Bytes> file = ReadFile(path);
  if (file && check(*file)) {
    if (ReadFile(copyPath) != file) {
      WriteFileSafely(copyPath, *file, access);
    }
    read.source = KeptFileRead::Source::File;
    return read;
  }

  read.wasDamaged = true;
  const std::optional<Bytes> copy = ReadFile(copyPath);
  if (!copy || !check(*copy)) {
    return read;
  }
  read.source = KeptFileRead::Source::Copy;
  // The damaged bytes are kept before the copy replaces them, so that the file is never missing meanwhile.
  read.wasSetAside = file ? static_cast<bool>(WriteFileSafely(DamagedFilePath(path), *file, access))
                          : SetDamagedFileAside(path);
  if (read.wasSetAside) {
    WriteFileSafely(path, *copy, access);
  }
  return read;
}

bool SetDamagedFileAside(const std::string& path) {
  return std::rename(path.c_str(), DamagedFilePath(path).c_str()) == 0;
}

bool RemoveKeptFile(const std::string& path) {
  const bool isFileGone = RemoveFile(path);
  return RemoveFile(KeptCopyPath(path)) && isFileGone;
}

}  // namespace hueloom
