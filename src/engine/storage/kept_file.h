#pragma once

// A file kept twice: itself, and a copy beside it that is written after it, so that damage to either loses
// nothing. Whoever knows only the file itself reads and writes it as before. Nothing here throws or logs.
// Any thread, one writer a path.

#include <functional>
#include <optional>
#include <string>

#include "engine/storage/files.h"

namespace hueloom {

// NAME.bak beside the file.
std::string KeptCopyPath(const std::string& path);
// NAME.damaged beside the file: where a file that its reader refused is set aside.
std::string DamagedFilePath(const std::string& path);

// The file, then its copy. The result is the file's: the copy is only a stand-in.
WriteResult WriteKeptFile(const std::string& path, ByteView bytes, FileAccess access = FileAccess::Everyone);

// Whether the bytes hold what the file's reader expects. It is asked about the file, then about the copy.
using KeptFileCheck = std::function<bool(ByteView bytes)>;

struct KeptFileRead {
  enum class Source { Nowhere, File, Copy };

  explicit operator bool() const { return source != Source::Nowhere; }

  Source source = Source::Nowhere;
  // The file was there, but could not be read or was refused.
  bool wasDamaged = false;
  // The refused file now lies under DamagedFilePath.
  bool wasSetAside = false;
};

// The file, when `check` takes it; a copy that differs from it is renewed. Else the copy, when `check` takes
// that: the refused file is set aside and the copy takes its place. With neither, the damaged file stays
// where it is, for its owner to decide on. A missing file is absent whatever its copy holds, for files are
// deleted on purpose, also by builds that know no copy.
KeptFileRead ReadKeptFile(const std::string& path, const KeptFileCheck& check,
                          FileAccess access = FileAccess::Everyone);

// Moves the file to DamagedFilePath, over an earlier one. True when it was moved.
bool SetDamagedFileAside(const std::string& path);
// The file and its copy. True when both are gone afterwards.
bool RemoveKeptFile(const std::string& path);

}  // namespace hueloom
