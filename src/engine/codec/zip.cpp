/*
 * Packs bytes into a zip archive with one entry, and unpacks the first named entry of an archive,
 * all in memory. minizip works through file callbacks, so both directions hand it a MemoryFile
 * whose functions read, write and seek in a byte vector. That object has to stay in place while
 * the minizip handle is open. Zip throws when it fails, while UnzipFirst reports through Fail.
 */
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "engine/codec/compression.h"
#include "engine/codec/failure.h"

namespace hueloom {
namespace {

constexpr uLong kUtf8NameFlag = 1 << 11;

// Stands in for the file that minizip expects.
struct MemoryFile {
  Bytes bytes;
  size_t position = 0;

  static MemoryFile& Of(voidpf stream) { return *static_cast<MemoryFile*>(stream); }

  static uLong Read(voidpf, voidpf stream, void* buffer, uLong size) {
    MemoryFile& file = Of(stream);
    // Seek refuses to pass the end, so `position` is at most the size and the subtraction cannot
    // wrap.
    const size_t count = std::min<size_t>(size, file.bytes.size() - file.position);
    std::copy_n(file.bytes.data() + file.position, count, static_cast<uint8_t*>(buffer));
    file.position += count;
    return count;
  }

  static uLong Write(voidpf, voidpf stream, const void* buffer, uLong size) {
    MemoryFile& file = Of(stream);
    // Grows only when the write runs past the end: 4 bytes at position 14 of 100 overwrite in
    // place, which lets minizip go back and complete an entry's header.
    file.bytes.resize(std::max<size_t>(file.bytes.size(), file.position + size));
    std::copy_n(static_cast<const uint8_t*>(buffer), size, file.bytes.data() + file.position);
    file.position += size;
    return size;
  }

  static long Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    MemoryFile& file = Of(stream);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) {
      offset += file.position;
    } else if (origin == ZLIB_FILEFUNC_SEEK_END) {
      offset += file.bytes.size();
    }
    if (offset > file.bytes.size()) {
      return -1;
    }
    file.position = offset;
    return 0;
  }

  // The open callback returns `opaque`, which makes this object the `stream` of the other
  // callbacks.
  zlib_filefunc64_def Functions() {
    return {
        .zopen64_file = [](voidpf self, const void*, int) { return self; },
        .zread_file = &Read,
        .zwrite_file = &Write,
        .ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return Of(stream).position; },
        .zseek64_file = &Seek,
        .zclose_file = [](voidpf, voidpf) { return 0; },
        .zerror_file = [](voidpf, voidpf) { return 0; },
        .opaque = this,
    };
  }
};

zip_fileinfo DatedNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  zip_fileinfo info{};
  info.tmz_date.tm_sec = local.tm_sec;
  info.tmz_date.tm_min = local.tm_min;
  info.tmz_date.tm_hour = local.tm_hour;
  info.tmz_date.tm_mday = local.tm_mday;
  info.tmz_date.tm_mon = local.tm_mon;
  // tm_year counts from 1900, so 125 becomes 2025; the month stays zero-based, as minizip expects.
  info.tmz_date.tm_year = local.tm_year + 1900;
  return info;
}

std::optional<Bytes> ReadCurrentEntry(unzFile zip, size_t size, std::string* error) {
  Bytes content(size);
  // The order matters: closing an entry that was read to its end is what reports a CRC mismatch.
  // An empty entry skips the read.
  const bool intact = unzOpenCurrentFile(zip) == UNZ_OK &&
                      (size == 0 || unzReadCurrentFile(zip, content.data(), static_cast<unsigned>(size)) ==
                                        static_cast<int>(size)) &&
                      unzCloseCurrentFile(zip) == UNZ_OK;
  if (!intact) {
    return Fail(error, "the zip entry is damaged");
  }
  return content;
}

}  // namespace

Bytes Zip(ByteView bytes, const std::string& entryName, int level) {
  MemoryFile file;
  zlib_filefunc64_def functions = file.Functions();
  const zip_fileinfo info = DatedNow();
  zipFile zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
  // The negative window bits ask for raw deflate, the form that zip entries hold, without a zlib
  // header.
  const bool written = zipOpenNewFileInZip4(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                            Z_DEFLATED, std::clamp(level, 0, 9), 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                            Z_DEFAULT_STRATEGY, nullptr, 0, 0, kUtf8NameFlag) == ZIP_OK &&
                       zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
  // zipClose stands first so that it runs even after a failed write. It also writes the central
  // directory, so the bytes are complete only after it.
  if (zipClose(zip, nullptr) != ZIP_OK || !written) {
    throw std::runtime_error("cannot build the zip archive");
  }
  return std::move(file.bytes);
}

std::optional<Bytes> UnzipFirst(ByteView archive, std::string* error, size_t maxSize) {
  MemoryFile file{Bytes(archive.begin(), archive.end())};
  zlib_filefunc64_def functions = file.Functions();
  // Declared after `file`, and so closed before the memory it reads is gone.
  const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen2_64("", &functions), &unzClose);
  if (!zip) {
    return Fail(error, "not a zip archive");
  }
  for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
    unz_file_info64 info{};
    unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0);
    // Tested before a buffer of that size is allocated, and before the name: an oversized entry
    // without a name ends the search too.
    if (info.uncompressed_size > maxSize) {
      return Fail(error, "the content is too large");
    }
    if (info.size_filename > 0) {
      return ReadCurrentEntry(zip.get(), info.uncompressed_size, error);
    }
  }
  return Fail(error, "the zip archive has no named entry");
}

}  // namespace hueloom
