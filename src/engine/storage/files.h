#pragma once

// Whole files. Nothing here throws or logs: failures are results. Any thread.

#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/bytes.h"

namespace hueloom {

// Nothing, and the reason in `error`, when the path is no readable regular file.
std::optional<Bytes> ReadFile(const std::string& path, std::string* error = nullptr);
// As valid UTF-8, without a byte-order mark.
std::optional<std::string> ReadTextFile(const std::string& path, std::string* error = nullptr);

struct WriteResult {
  // True when the file was written.
  explicit operator bool() const { return !error; }
  bool isDiskFull() const;
  std::string message() const { return error.message(); }

  std::error_code error;
};

enum class FileAccess { Everyone, OwnerOnly };

// The one way to write a file: a temporary sibling, fsync, rename. After a failure or a crash the path
// holds its old content or the new, never a mix. Missing folders are created.
WriteResult WriteFileSafely(const std::string& path, ByteView bytes,
                            FileAccess access = FileAccess::Everyone);

// For tests. Asked just before each rename; a non-zero errno (ENOSPC, EIO) fails that write with it.
void SetWriteFaultHook(std::function<int(const std::string& path)> hook);

// Whether text from outside (a picture id, a clip name) may name a file: it is not empty or overlong,
// does not begin with a dot, and holds no separator, colon or control character.
bool IsPlainFileName(std::string_view name);
// Plain file names joined by single slashes: a path that cannot leave the folder it is appended to.
bool IsPlainRelativePath(std::string_view path);

bool FileExists(const std::string& path);
// Whether anything at all lies at the path: a file, a folder, a link that leads nowhere.
bool PathExists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<uint64_t> FileSize(const std::string& path);
// With its parents. True when the folder exists afterwards.
bool CreateFolder(const std::string& path);
// True when the file is gone afterwards, also if it never existed.
bool RemoveFile(const std::string& path);
// The names of the regular files directly inside, sorted; none for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace hueloom
