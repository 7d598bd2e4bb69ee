#pragma once

#include <filesystem>

namespace hueloom {

// Keeps a second game out of a data folder, where the two would overwrite each other's saves. The system
// lets go of it when the process ends, however it ends.
class DataFolderLock {
 public:
  // Throws std::runtime_error when another game holds the folder.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int m_descriptor;
};

}  // namespace hueloom
