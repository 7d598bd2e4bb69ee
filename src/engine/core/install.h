#pragma once

#include <filesystem>
#include <string_view>

namespace hueloom {

// Where this program's own files are. A build folder and an installation have the same layout.
struct Install {
  static std::string_view version();

  static std::filesystem::path binDir();
  static std::filesystem::path assetsDir();     // share/hueloom/assets
  static std::filesystem::path catalogueDir();  // share/hueloom/catalogue
  static std::filesystem::path moduleDir();     // lib/hueloom
};

}  // namespace hueloom
