/*
 * Deletes a list of files in a background job and publishes its progress through two atomic
 * counters.
 */
#include "app/storage/delete_file_thread.h"

#include <cerrno>
#include <system_error>

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

int64_t DeleteFile(const std::string& path) {
  // The size has to be read before the file is gone.
  const uint64_t size = FileSize(path).value_or(0);
  if (RemoveFile(path)) return static_cast<int64_t>(size);
  Log::Error("filepath[{}] canot be deleted. error {}", path, std::generic_category().message(errno));
  return 0;
}

}  // namespace

DeleteFileThread::DeleteFileThread(std::vector<std::string> paths) {
  // The job holds its own share of the counters, so they outlive the object.
  Jobs::Run([progress = m_progress, paths = std::move(paths)] {
    for (const std::string& path : paths) {
      progress->freedBytes += DeleteFile(path);
      // Failed files count too, adding no bytes.
      ++progress->handledCount;
    }
  });
}

}  // namespace hueloom
