#pragma once

#include "engine/assets/asset_source.h"
#include "engine/codec/bundle.h"

namespace hueloom {

// An opened bundle (see engine/codec/bundle.h), whose files load like the built-in assets. It lives until
// Unload.
class AssetBundle : public Resource {
 public:
  // Null, or a request without an asset, when the bytes are no bundle.
  static AssetBundle* LoadFromMemory(ByteView bytes);
  static AssetRequest LoadFromMemoryAsync(Bytes bytes);
  static AssetRequest LoadFromFileAsync(std::string path);

  explicit AssetBundle(Bundle bundle);

  std::vector<std::string> GetAllAssetNames() const;

  // Names match in any letter case, with or without their extension.
  template <class T>
  T* LoadAsset(const std::string& name) {
    return dynamic_cast<T*>(m_source.Load(FileNamed(name)));
  }
  AssetRequest LoadAssetAsync(const std::string& name) { return m_source.LoadAsync(FileNamed(name)); }

  // Destroys the bundle. What was loaded from it goes too, or else becomes the caller's to destroy.
  void Unload(bool unloadAllLoadedObjects);

 private:
  std::string FileNamed(const std::string& name) const;

  std::shared_ptr<const Bundle> m_bundle;
  AssetSource m_source;
};

}  // namespace hueloom
