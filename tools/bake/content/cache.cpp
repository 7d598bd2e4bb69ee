#include "bake/content/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/codec/digest.h"
#include "engine/storage/files.h"

namespace hueloom::bake {
namespace {

std::string Digest(const FileSet& files) {
  std::string listing;
  for (const auto& [name, bytes] : files) listing += name + Md5Hex(bytes);
  return Md5Hex(AsBytes(listing));
}

// Lets a second bake wait for an entry instead of making it too.
class FileLock {
 public:
  explicit FileLock(const Path& path) : m_descriptor(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    flock(m_descriptor, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  ~FileLock() { close(m_descriptor); }

 private:
  int m_descriptor;
};

}  // namespace

FileSet Cache::Get(const FileSet& inputs, const std::vector<std::string>& code,
                   const std::function<FileSet()>& make) const {
  if (m_folder.empty()) return make();
  std::string key = Digest(inputs);
  for (const std::string& folder : code) {
    if (!m_codeRoot.empty()) key += Digest(ReadFolder(m_codeRoot / folder));
  }
  const Path entry = m_folder / Md5Hex(AsBytes(key));
  CreateFolder(entry);
  const FileLock lock(entry / ".lock");

  // The seal is written last and names the content, so an interrupted or damaged entry is made again.
  FileSet files = ReadFolder(entry);
  if (ReadTextFile(entry / ".seal") == Digest(files)) return files;
  files = make();
  WriteFiles(files, entry);
  WriteFiles({{".seal", ToBytes(Digest(files))}}, entry);
  return files;
}

}  // namespace hueloom::bake
