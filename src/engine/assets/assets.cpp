/*
 * Finds files by their path below the assets folder, and reads them or loads them as resources.
 * Reads and loads first go through Resolve, which refuses a path that is not plain and relative
 * and tries the implied extensions. The root folder, the asset source and the atlas live in one
 * BuiltIn, whose source reads back through Assets::ReadBytes.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_source.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/core/immortal.h"
#include "engine/core/install.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

// Tried in order, the empty one first, so a path that names a file resolves to itself, and "hero"
// gives hero.png even beside a hero.jpg.
constexpr const char* kImpliedExtensions[] = {"", ".png", ".jpg", ".wav", ".json", ".txt"};

std::string FullPath(const std::string& path);

struct BuiltIn {
  std::string root = Install::assetsDir();
  AssetSource source{&Assets::ReadBytes, &FullPath};
  Ref<SpriteAtlas> atlas;
};

std::string FullPath(const std::string& path) {
  return Assets::root() + "/" + path;
}

// The path with its extension, if there is such a file.
std::optional<std::string> Resolve(const std::string& path) {
  if (!IsPlainRelativePath(path)) return std::nullopt;
  for (const char* extension : kImpliedExtensions) {
    if (FileExists(FullPath(path + extension))) return path + extension;
  }
  return std::nullopt;
}

}  // namespace

bool Assets::Exists(const std::string& path) {
  return Resolve(path).has_value();
}

std::optional<Bytes> Assets::ReadBytes(const std::string& path) {
  const std::optional<std::string> file = Resolve(path);
  return file ? ReadFile(FullPath(*file)) : std::nullopt;
}

std::optional<std::string> Assets::ReadText(const std::string& path) {
  const std::optional<std::string> file = Resolve(path);
  return file ? ReadTextFile(FullPath(*file)) : std::nullopt;
}

Resource* Assets::LoadResource(const std::string& path) {
  const std::optional<std::string> file = Resolve(path);
  // Loads by the resolved path, so "hero" and "hero.png" ask the source for the same file.
  return file ? Immortal<BuiltIn>().source.Load(*file) : nullptr;
}

AssetRequest Assets::LoadAsync(const std::string& path) {
  const std::optional<std::string> file = Resolve(path);
  return file ? Immortal<BuiltIn>().source.LoadAsync(*file) : AssetRequest();
}

std::vector<std::string> Assets::List(const std::string& folder) {
  if (!IsPlainRelativePath(folder)) return {};
  std::vector<std::string> paths = ListFiles(FullPath(folder));
  for (std::string& path : paths) path.insert(0, folder + "/");
  return paths;
}

SpriteAtlas* Assets::Atlas() {
  Ref<SpriteAtlas>& atlas = Immortal<BuiltIn>().atlas;
  // Made on first use: its constructor reads through Assets, which needs the BuiltIn to exist
  // already.
  if (!atlas) atlas = Resource::Create<SpriteAtlas>("sprites");
  return atlas;
}

Sprite* Assets::GetSprite(const std::string& name) {
  Sprite* sprite = Atlas()->GetSprite(name);
  if (!sprite) Log::Error("There is no sprite named \"{}\"", name);
  return sprite;
}

const std::string& Assets::root() {
  return Immortal<BuiltIn>().root;
}

void Assets::SetRoot(std::string folder) {
  // An atlas that is already made keeps the sprites of the old folder.
  Immortal<BuiltIn>().root = std::move(folder);
}

}  // namespace hueloom
