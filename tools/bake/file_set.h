#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace hueloom::bake {

using Path = std::filesystem::path;

// Files by relative path. Every step of the bake answers one, so that a step that fails has written nothing.
using FileSet = std::map<std::string, Bytes>;

// All of these throw BakeError.
Bytes ReadSource(const Path& file);
// The files at any depth, sorted, without hidden ones; none for a missing folder. A file lists itself.
std::vector<Path> FilesBelow(const Path& folder, const std::string& extension = {});
FileSet ReadFolder(const Path& folder);
// Leaves alone the files that are already right.
void WriteFiles(const FileSet& files, const Path& folder);

// Adds the files under a prefix such as "assets/".
void AddFiles(FileSet& to, const std::string& prefix, FileSet files);

}  // namespace hueloom::bake
