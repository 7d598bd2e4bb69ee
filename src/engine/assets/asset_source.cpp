/*
 * Loads files into slots that m_loaded keeps by file name and that running loads share. Load and
 * LoadAsync both answer from a filled slot, and otherwise go through Decode, whose maker fills it.
 * Load runs that maker at once, while LoadAsync leaves it to the request.
 */
#include "engine/assets/asset_source.h"

#include <filesystem>

namespace hueloom {

Resource* AssetSource::Load(const std::string& file) {
  const Slot slot = SlotOf(file);
  if (*slot) return *slot;
  const AssetMaker make = Decode(m_read, m_locate, file, slot);
  return make ? make() : nullptr;
}

AssetRequest AssetSource::LoadAsync(const std::string& file) {
  const Slot slot = SlotOf(file);
  if (*slot) return AssetRequest(slot->get());
  // The job copies what it needs and does not capture this, as it may outlast the source.
  return AssetRequest(
      [read = m_read, locate = m_locate, file, slot] { return Decode(read, locate, file, slot); });
}

void AssetSource::DestroyLoaded() {
  for (const auto& [file, slot] : m_loaded) Destroy(*slot);
  // Dropping the slots as well makes a later load of the same file start with a new one.
  m_loaded.clear();
}

AssetSource::Slot AssetSource::SlotOf(const std::string& file) {
  // A new name gets a null pointer from the map, which the next line replaces with an empty slot.
  Slot& slot = m_loaded[file];
  if (!slot) slot = std::make_shared<Ref<Resource>>();
  return slot;
}

AssetMaker AssetSource::Decode(const Reader& read, const Locator& locate, const std::string& file,
                               const Slot& slot) {
  AudioClip::Reader reread;
  std::string path;
  if (locate) {
    reread = [read, file] { return read(file); };
    path = locate(file);
  }
  // A sound on disk whose header tells its length is not read until it plays: the music is many megabytes.
  AssetMaker make;
  // The reader and the path are passed as copies, because the full read below still needs them if
  // the header does not tell the length.
  if (locate && std::filesystem::path(file).extension() == ".wav") make = DecodeClipFile(file, reread, path);
  if (!make) {
    std::optional<Bytes> bytes = read(file);
    // A file that is not there gives an empty maker without a log entry; only one that fails to
    // decode is reported.
    if (!bytes) return {};
    make = DecodeAsset(file, std::move(*bytes), std::move(reread), std::move(path));
  }
  if (!make) {
    Log::Error("The asset {} is damaged", file);
    return {};
  }
  // Another load of the same file may have finished first.
  return [make = std::move(make), slot] {
    if (!*slot) *slot = make();
    return slot->get();
  };
}

}  // namespace hueloom
