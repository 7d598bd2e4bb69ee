/*
 * Reads files into sets of names and bytes, combines such sets under prefixes, and writes them out
 * below a folder. Failed reads of sources, failed writes and clashing names throw BakeError.
 */
#include "bake/file_set.h"

#include <algorithm>

#include "bake/bake_error.h"
#include "engine/storage/files.h"

namespace hueloom::bake {

Bytes ReadSource(const Path& file) {
  std::string error;
  std::optional<Bytes> bytes = ReadFile(file, &error);
  if (!bytes) throw BakeError("cannot read " + file.string() + ": " + error);
  return std::move(*bytes);
}

std::vector<Path> FilesBelow(const Path& folder, const std::string& extension) {
  // A path that is itself a file is returned whatever its extension. A missing folder gives an
  // empty list, not an error.
  if (FileExists(folder)) return {folder};
  std::vector<Path> files;
  if (!FolderExists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path& path = entry.path();
    const bool isWanted = extension.empty() || path.extension() == extension;
    if (entry.is_regular_file() && isWanted && !path.filename().string().starts_with('.'))
      files.push_back(path);
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

FileSet ReadFolder(const Path& folder) {
  FileSet files;
  for (const Path& file : FilesBelow(folder)) files[file.lexically_relative(folder)] = ReadSource(file);
  return files;
}

void WriteFiles(const FileSet& files, const Path& folder) {
  for (const auto& [name, bytes] : files) {
    const Path path = folder / name;
    // Files that already hold these bytes are left untouched; a missing one compares unequal and
    // is written.
    if (ReadFile(path) == bytes) continue;
    if (const WriteResult written = WriteFileSafely(path, bytes); !written) {
      throw BakeError("cannot write " + path.string() + ": " + written.message());
    }
  }
}

// The files are moved out of their set.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void AddFiles(FileSet& to, const std::string& prefix, FileSet files) {
  for (auto& [name, bytes] : files) {
    const std::string path = prefix + name;
    // On a clash, entries added earlier stay in the target set.
    if (!to.emplace(path, std::move(bytes)).second) throw BakeError("two sources give " + path);
  }
}

}  // namespace hueloom::bake
