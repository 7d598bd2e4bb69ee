/*
 * Derives the folders from where the executable lies: for /opt/hue/bin/app, the assets are in
 * /opt/hue/share/hueloom/assets.
 */
#include "engine/core/install.h"

namespace hueloom {

std::string_view Install::version() {
  return HUELOOM_VERSION;
}

std::filesystem::path Install::binDir() {
  // The link names the running program whatever the working directory; it is read once and kept.
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::filesystem::path Install::assetsDir() {
  return binDir().parent_path() / "share/hueloom/assets";
}
std::filesystem::path Install::catalogueDir() {
  return binDir().parent_path() / "share/hueloom/catalogue";
}
std::filesystem::path Install::moduleDir() {
  return binDir().parent_path() / "lib/hueloom";
}

}  // namespace hueloom
