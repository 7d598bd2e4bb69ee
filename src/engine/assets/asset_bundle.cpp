/*
 * Opens a bundle and serves its files through an AssetSource. BundleMaker parses the bytes, inside
 * the request's job for the asynchronous loads, and the maker it returns creates the AssetBundle.
 * Asset names then pass through FileNamed to m_source, whose reader searches the parsed files.
 */
#include "engine/assets/asset_bundle.h"

#include <strings.h>

#include "engine/storage/files.h"

namespace hueloom {
namespace {

AssetMaker BundleMaker(ByteView bytes) {
  std::optional<Bundle> bundle = ReadBundle(bytes);
  if (!bundle) return {};
  // The bundle is moved out when the maker runs, so the maker is good for one call.
  return [bundle = std::move(*bundle)]() mutable { return Resource::Create<AssetBundle>(std::move(bundle)); };
}

// The reader shares ownership of the bundle, because a load on another thread may still be reading
// after Unload has destroyed the AssetBundle.
AssetSource::Reader ReaderOf(std::shared_ptr<const Bundle> bundle) {
  return [bundle = std::move(bundle)](const std::string& name) -> std::optional<Bytes> {
    for (const BundleFile& file : bundle->files) {
      if (file.name == name) return file.bytes;
    }
    return std::nullopt;
  };
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

AssetBundle* AssetBundle::LoadFromMemory(ByteView bytes) {
  const AssetMaker make = BundleMaker(bytes);
  return make ? static_cast<AssetBundle*>(make()) : nullptr;
}

AssetRequest AssetBundle::LoadFromMemoryAsync(Bytes bytes) {
  return AssetRequest([bytes = std::move(bytes)] { return BundleMaker(bytes); });
}

AssetRequest AssetBundle::LoadFromFileAsync(std::string path) {
  return AssetRequest([path = std::move(path)] { return BundleMaker(ReadFile(path).value_or(Bytes())); });
}

// m_source is built from m_bundle, so m_bundle has to stay declared before it.
AssetBundle::AssetBundle(Bundle bundle)
    : m_bundle(std::make_shared<Bundle>(std::move(bundle))), m_source(ReaderOf(m_bundle)) {
  SetName(m_bundle->name);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const BundleFile& file : m_bundle->files) names.push_back(file.name);
  return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // This has to come first, since m_source goes with the bundle on the next line.
  if (unloadAllLoadedObjects) m_source.DestroyLoaded();
  DestroyImmediate(this);
}

// Answers the spelling in the bundle, so that "Ring" and "ring.png" share one slot in m_source.
// The first match wins: with "ring.png" listed before "ring.wav", "ring" means the picture. An
// unknown name is returned unchanged, and the reader then finds nothing.
std::string AssetBundle::FileNamed(const std::string& name) const {
  for (const BundleFile& file : m_bundle->files) {
    const std::string stem = file.name.substr(0, file.name.rfind('.'));
    if (EqualIgnoringCase(file.name, name) || EqualIgnoringCase(stem, name)) return file.name;
  }
  return name;
}

}  // namespace hueloom
