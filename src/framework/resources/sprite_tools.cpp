/*
 * Looks up sprites and textures by name. An atlas name becomes a path under kAtlasFolder, and the
 * ResourceManager keeps the atlas for later lookups until ReleaseAltas drops it.
 */
#include "framework/resources/sprite_tools.h"

#include "engine/assets/sprite_atlas.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/resource_manager.h"

namespace hueloom {

Sprite* SpriteTools::GetSprite(const std::string& spriteName, const std::string& atlasName) {
  return spriteName.empty() || atlasName.empty() ? nullptr : LoadSprite(atlasName, spriteName);
}

Sprite* SpriteTools::LoadSprite(const std::string& atlasName, const std::string& spriteName) {
  const auto* atlas =
      ResourceManager::Instance()->Load<SpriteAtlas>(ResourceDefine::kAtlasFolder + atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void SpriteTools::ReleaseAltas(const std::string& atlasName) {
  // The path must be built just as in LoadSprite, because the cache entry is erased by its exact
  // key.
  ResourceManager::Instance()->ClearAsset(ResourceDefine::kAtlasFolder + atlasName);
}

Texture* TextureSet::GetTexture(const std::string& textureName) const {
  for (Texture* texture : textures) {
    // Empty slots are skipped, and of two textures with one name the first wins.
    if (texture && texture->name() == textureName) return texture;
  }
  return nullptr;
}

}  // namespace hueloom
