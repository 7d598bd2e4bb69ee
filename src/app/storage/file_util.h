#pragma once

#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/event.h"
#include "engine/storage/kept_file.h"

namespace hueloom {

// How the game reads and writes its local files. Failures are logged and answered, never thrown. Main thread
// only.
struct FileUtil {
  // Replaces the file as a whole, or leaves the old one as it was. With `checkMD5`, bytes that the file
  // already holds from the last write are not written again. A failure other than a full disk gets one more
  // try through the native side.
  static bool WriteAllBytes(const std::string& path, ByteView bytes, bool checkMD5 = true);
  static bool WriteAllText(const std::string& path, std::string_view contents);
  // False when the file is there and was last written with these very bytes.
  static bool CanWrite(ByteView bytes, const std::string& path);
  static void ClearMD5(const std::string& path);

  // The player's saves are kept twice, the file and a copy beside it, so that damage to one file takes
  // nothing back. Writes the file, then the copy; false when the file was not written. Each save is told
  // to SaveSpell.
  static bool WriteKeptBytes(const std::string& path, ByteView bytes);
  // Whether the file, or else its copy, holds what `check` takes; the copy then takes the file's place. A
  // damaged file is set aside beside it, never over an earlier one, so that no save overwrites it; without
  // a good copy it reads as missing.
  static bool ReadKept(const std::string& path, const KeptFileCheck& check);
  static void DeleteKept(const std::string& path);

  static std::optional<Bytes> ReadAllBytes(const std::string& path);
  static std::optional<std::string> ReadAllText(const std::string& path);
  static bool Copy(const std::string& srcFilePath, const std::string& destFilePath, bool overwrite);
  static void Delete(const std::string& path);

  // With its parents.
  static void CreateDirectoryIfNeed(const std::string& folderPath);
  // False for a missing folder, or when something could not be deleted.
  static bool DeleteFolderRecursive(const std::string& folderPath);
  static bool DeleteFolderContentRecursive(const std::string& folderPath);

  // "file://" and the folder of the built-in assets, ending in "/".
  static std::string GetBuiltInAssetsUrlPrefix();

  static inline Event<> onDiskFullErrorMessageReceived;
};

}  // namespace hueloom
