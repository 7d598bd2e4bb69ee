#pragma once

#include <functional>

#include "bake/file_set.h"

namespace hueloom::bake {

// Keeps the results of the slow steps under a hash of all that went into them. Threads and processes may
// share one folder; it may be deleted whenever no bake runs.
class Cache {
 public:
  // An empty `folder` keeps nothing. `codeRoot` is the bake's own source folder, or empty when the code never
  // changes.
  Cache(Path folder, Path codeRoot) : m_folder(std::move(folder)), m_codeRoot(std::move(codeRoot)) {}

  // What `make` answers, or answered before for the same `inputs` with the same code in the folders `code`.
  FileSet Get(const FileSet& inputs, const std::vector<std::string>& code,
              const std::function<FileSet()>& make) const;

 private:
  Path m_folder;
  Path m_codeRoot;
};

}  // namespace hueloom::bake
