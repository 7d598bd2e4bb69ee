/*
 * Reads, writes and inspects files through POSIX calls and std::filesystem, turning failures into
 * return values. A write goes to a temporary file beside the target, is synced, passes the test
 * hook and is renamed over the target; a failure in any of these steps skips the rest and removes
 * the temporary file. Descriptor closes an opened file on every way out. The hook is the only
 * state shared between calls, and a mutex guards it.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/codec/failure.h"
#include "engine/codec/utf8.h"

namespace hueloom {
namespace {

namespace fs = std::filesystem;

// Leaves room for an extension and the temporary suffix within the usual limit of 255.
constexpr size_t kMaxNameLength = 200;

std::mutex g_hookMutex;
std::function<int(const std::string&)> g_writeFaultHook;

class Descriptor {
 public:
  explicit Descriptor(int number) : m_number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (m_number >= 0) {
      close(m_number);
    }
  }

  operator int() const { return m_number; }

 private:
  int m_number;
};

std::error_code ErrorOf(int number) {
  return {number, std::generic_category()};
}

std::error_code WriteAndSync(int file, ByteView bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno != EINTR) {
      return ErrorOf(errno);
    }
    // A write may take only part, and an interrupted one takes nothing: for 10 bytes, results of
    // 6, -1 with EINTR and 4 move done to 6, 6 and 10.
    done += std::max<ssize_t>(count, 0);
  }
  return ErrorOf(fsync(file) == 0 ? 0 : errno);
}

std::error_code InjectedFault(const std::string& path) {
  // The lock is held while the hook runs, so a hook must not call WriteFileSafely or
  // SetWriteFaultHook: both take the same mutex.
  const std::lock_guard lock(g_hookMutex);
  return ErrorOf(g_writeFaultHook ? g_writeFaultHook(path) : 0);
}

}  // namespace

std::optional<Bytes> ReadFile(const std::string& path, std::string* error) {
  const auto fail = [&](const std::string& reason) { return Fail(error, path + ": " + reason); };
  // Non-blocking, or opening a pipe would hang before it could be refused.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0) {
    return fail(ErrorOf(errno).message());
  }
  if (!S_ISREG(status.st_mode)) {
    return fail("not a regular file");
  }
  Bytes bytes(status.st_size);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
    if (count > 0) {
      done += count;
    } else if (count == 0) {
      // The file became shorter after its size was taken; cutting the buffer to what was read also
      // ends the loop.
      bytes.resize(done);
    } else if (errno != EINTR) {
      return fail(ErrorOf(errno).message());
    }
  }
  return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string* error) {
  const std::optional<Bytes> bytes = ReadFile(path, error);
  if (!bytes) {
    return std::nullopt;
  }
  return RepairUtf8(SkipByteOrderMark(AsText(*bytes)));
}

bool WriteResult::isDiskFull() const {
  return error == ErrorOf(ENOSPC) || error == ErrorOf(EDQUOT);
}

WriteResult WriteFileSafely(const std::string& path, ByteView bytes, FileAccess access) {
  const fs::path target(path);
  // An empty path, or one that ends in a slash, names no file.
  if (!target.has_filename()) {
    return {ErrorOf(EINVAL)};
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    return {error};
  }

  // Named after the thread, so that concurrent writers of one path never share a temporary file.
  const std::string temporary = path + "." + std::to_string(gettid()) + ".tmp";
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  // The mode applies when the file is created, and the rename carries it to the target. O_TRUNC
  // clears what a crash may have left under this name, and O_NOFOLLOW refuses a link there.
  const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode));
  // Synced before the rename, or a crash could leave the target's name on content that never
  // reached the disk.
  error = file < 0 ? ErrorOf(errno) : WriteAndSync(file, bytes);
  if (!error) {
    error = InjectedFault(path);
  }
  if (!error) {
    fs::rename(temporary, target, error);
  }
  if (error) {
    unlink(temporary.c_str());
    return {error};
  }
  // Makes the rename itself last through a crash. The result is not looked at, as the new content
  // is already in place.
  fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
  return {};
}

void SetWriteFaultHook(std::function<int(const std::string& path)> hook) {
  const std::lock_guard lock(g_hookMutex);
  g_writeFaultHook = std::move(hook);
}

bool IsPlainFileName(std::string_view name) {
  // Unsigned, because where char is signed the bytes of non-ASCII UTF-8 would be negative and
  // count as control characters.
  const auto isForbidden = [](unsigned char c) {
    return c < ' ' || c == 0x7F || c == '/' || c == '\\' || c == ':';
  };
  return !name.empty() && name.size() <= kMaxNameLength && name.front() != '.' &&
         std::ranges::none_of(name, isForbidden);
}

bool IsPlainRelativePath(std::string_view path) {
  // "a/b.png" is checked as "a" and then "b.png". An empty step fails, so "/a", "a//b" and "a/"
  // are refused, and "a/../b" is refused for the leading dot of its middle step.
  for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
    if (!IsPlainFileName(path.substr(0, slash))) {
      return false;
    }
    path.remove_prefix(slash + 1);
  }
  return IsPlainFileName(path);
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool PathExists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::optional<uint64_t> FileSize(const std::string& path) {
  std::error_code error;
  const uint64_t size = fs::file_size(path, error);
  return error ? std::nullopt : std::optional(size);
}

bool CreateFolder(const std::string& path) {
  std::error_code ignored;
  fs::create_directories(path, ignored);
  // Judged by the outcome, so a folder that already existed, or that another thread made
  // meanwhile, counts as success.
  return FolderExists(path);
}

bool RemoveFile(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An error while opening or advancing ends the loop, and the names found so far are still
  // returned.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (FileExists(entry->path())) {
      names.push_back(entry->path().filename());
    }
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace hueloom
