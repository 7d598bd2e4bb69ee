#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace hueloom::desktop {

// The folder that stands for the photo album. Adding answers the file's path, or nothing on failure. No file
// is ever replaced, and the same content under the same name is kept once.
class Album {
 public:
  explicit Album(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  // Takes PNG and JPEG only. `name` is a wish: the content decides the extension.
  std::optional<std::string> AddPicture(const std::string& name, ByteView bytes) const;
  std::optional<std::string> AddPictureFile(const std::filesystem::path& file) const;
  std::optional<std::string> AddVideoFile(const std::filesystem::path& file) const;

 private:
  std::optional<std::string> Add(const std::string& name, const char* extension, ByteView bytes) const;

  std::filesystem::path m_folder;
};

// The user's pictures folder, by the XDG rules.
std::filesystem::path UserPicturesDir();

}  // namespace hueloom::desktop
