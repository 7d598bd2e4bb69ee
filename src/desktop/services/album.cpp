/*
 * Stores pictures and videos as files in one folder and works out which folder that is. Pictures
 * are recognised by their bytes, videos need only be readable and not empty, and both end in Add,
 * which settles the file name.
 */
#include "desktop/services/album.h"

#include <cstdlib>

#include "engine/codec/image.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/util/parse_helper.h"

namespace hueloom::desktop {
namespace {

// Relative paths in these variables are to be ignored.
std::filesystem::path FolderFromEnvironment(const char* variable, const std::filesystem::path& fallback) {
  const char* value = std::getenv(variable);
  // An empty value fails the slash test too, so it counts as unset.
  return value && *value == '/' ? value : fallback;
}

}  // namespace

std::optional<std::string> Album::AddPicture(const std::string& name, ByteView bytes) const {
  const ImageFormat format = DetectImageFormat(bytes);
  if (format == ImageFormat::Unknown) return std::nullopt;
  return Add(name, format == ImageFormat::Png ? "png" : "jpg", bytes);
}

std::optional<std::string> Album::AddPictureFile(const std::filesystem::path& file) const {
  const auto bytes = ReadFile(file);
  return bytes ? AddPicture(file.filename(), *bytes) : std::nullopt;
}

std::optional<std::string> Album::AddVideoFile(const std::filesystem::path& file) const {
  const auto bytes = ReadFile(file);
  return bytes && !bytes->empty() ? Add(file.filename(), "mp4", *bytes) : std::nullopt;
}

std::optional<std::string> Album::Add(const std::string& name, const char* extension, ByteView bytes) const {
  // The wished extension is dropped: sky.jpeg with PNG content becomes sky.png.
  const std::string stem = IsPlainFileName(name) ? std::filesystem::path(name).stem().string() : "Hueloom";
  // If sky.png holds other content, sky-2.png is tried, then sky-3.png, until a name is free or a
  // file with the same bytes is found.
  for (int copy = 1;; ++copy) {
    const std::string suffix = copy == 1 ? "" : fmt::format("-{}", copy);
    const std::string path = m_folder / fmt::format("{}{}.{}", stem, suffix, extension);
    if (FileExists(path)) {
      // Comparing sizes first avoids reading files that cannot match.
      if (FileSize(path) == bytes.size() && std::ranges::equal(ReadFile(path).value_or(Bytes()), bytes))
        return path;
      continue;
    }
    const WriteResult written = WriteFileSafely(path, bytes);
    if (written) return path;
    Log::Error("Cannot write {}: {}", path, written.message());
    return std::nullopt;
  }
}

std::filesystem::path UserPicturesDir() {
  constexpr std::string_view kAssignment = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  const auto home = FolderFromEnvironment("HOME", "/");
  const auto config = FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config");

  std::filesystem::path folder = home / "Pictures";
  const std::string text = ReadTextFile(config / "user-dirs.dirs").value_or("");
  for (std::string_view line : ParseHelper::Split(text, '\n')) {
    if (!line.starts_with(kAssignment)) continue;
    line.remove_prefix(kAssignment.size());
    // Cuts at the closing quote: "$HOME/Photos" gives Photos under the home folder. Other relative
    // values are skipped, and the last usable line wins.
    line = line.substr(0, line.find('"'));
    if (line.starts_with(kHome)) folder = home / line.substr(kHome.size());
    if (line.starts_with('/')) folder = line;
  }
  // An absolute path in the environment overrides the file.
  return FolderFromEnvironment("XDG_PICTURES_DIR", folder);
}

}  // namespace hueloom::desktop
