#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hueloom {

// Deletes files in order on a worker, starting at once; the owner polls. A file that cannot be deleted is
// logged and skipped. Dropping the object lets the work run to its end.
class DeleteFileThread {
 public:
  explicit DeleteFileThread(std::vector<std::string> paths);

  size_t handledCount() const { return m_progress->handledCount; }
  int64_t freedBytes() const { return m_progress->freedBytes; }

 private:
  struct Progress {
    std::atomic<size_t> handledCount = 0;
    std::atomic<int64_t> freedBytes = 0;
  };
  std::shared_ptr<Progress> m_progress = std::make_shared<Progress>();
};

}  // namespace hueloom
