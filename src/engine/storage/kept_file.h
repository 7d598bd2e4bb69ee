#pragma once

// A file kept twice: itself, and a copy beside it that is written after it, so that damage to either loses
// nothing. Whoever knows only the file itself reads and writes it as before. Nothing here throws or logs:
// every write that a read or a write makes comes back in its result. Any thread, one writer a path.

#include <functional>
#include <optional>
#include <string>

#include "engine/storage/files.h"

namespace hueloom {

// NAME.bak beside the file.
std::string KeptCopyPath(const std::string& path);
// NAME.damaged beside the file: where the first file that its reader refused is set aside.
std::string DamagedFilePath(const std::string& path);

struct KeptFileWrite {
  // True when the file was written; the copy is only a stand-in.
  explicit operator bool() const { return static_cast<bool>(file); }

  WriteResult file;
  // Not tried when the file was not written.
  std::optional<WriteResult> copy;
};

// The file, then its copy.
KeptFileWrite WriteKeptFile(const std::string& path, ByteView bytes,
                            FileAccess access = FileAccess::Everyone);

// Whether the bytes hold what the file's reader expects. It is asked about the file, then about the copy.
using KeptFileCheck = std::function<bool(ByteView bytes)>;

// Where a damaged file went, or why it stayed.
struct SetAsideResult {
  explicit operator bool() const { return !error; }
  std::string message() const { return error.message(); }

  // Where it lies now, when it was set aside.
  std::string path;
  std::error_code error;
};

// What to do with a damaged file when its copy is no better.
enum class WithoutGoodCopy { SetAside, Leave };

struct KeptFileRead {
  enum class Source { Nowhere, File, Copy };

  explicit operator bool() const { return source != Source::Nowhere; }

  Source source = Source::Nowhere;
  // Something was there, but it was no regular file, could not be read or was refused.
  bool wasDamaged = false;
  // Each write that the read made, when it made it: the copy renewed from a good file, the damaged
  // file set aside, and the good copy put in its place.
  std::optional<WriteResult> copyRenewed;
  std::optional<SetAsideResult> setAside;
  std::optional<WriteResult> putBack;
};

// The file, when `check` takes it; a copy that differs from it is renewed. Else the copy, when `check` takes
// that: the damaged file is set aside and the copy takes its place. With neither, the damaged file is set
// aside, or left where it is for its owner to decide on. Nothing at the path is absent whatever its copy
// holds, for files are deleted on purpose, also by builds that know no copy; but a folder or anything else
// that is no regular file counts as damaged.
KeptFileRead ReadKeptFile(const std::string& path, const KeptFileCheck& check,
                          FileAccess access = FileAccess::Everyone,
                          WithoutGoodCopy withoutGoodCopy = WithoutGoodCopy::SetAside);

// Moves whatever lies at the path to DamagedFilePath, or, when something lies there already, to the first
// free one of NAME.damaged.2, NAME.damaged.3 and on. It never replaces an earlier one.
SetAsideResult SetDamagedFileAside(const std::string& path);
// The file and its copy. True when both are gone afterwards.
bool RemoveKeptFile(const std::string& path);

}  // namespace hueloom
