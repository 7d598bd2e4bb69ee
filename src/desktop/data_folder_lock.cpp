/*
 * Takes an exclusive `flock` on the folder itself, without waiting, and holds it through one open
 * descriptor.
 */
#include "desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace hueloom {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : m_descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (m_descriptor < 0) throw std::runtime_error("cannot open the data folder " + folder.string());
  // A file system without locks is no reason not to play.
  if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws never reaches the destructor, so the descriptor has to be closed
    // here.
    close(m_descriptor);
    throw std::runtime_error("Hueloom is already running with the data folder " + folder.string());
  }
}

DataFolderLock::~DataFolderLock() {
  close(m_descriptor);
}

}  // namespace hueloom
