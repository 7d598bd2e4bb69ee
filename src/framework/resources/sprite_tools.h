#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace hueloom {

class Sprite;

// Sprites out of the atlases that the ResourceManager loads and caches. Null for whatever is missing.
struct SpriteTools {
  static Sprite* GetSprite(const std::string& spriteName, const std::string& atlasName);
  static Sprite* LoadSprite(const std::string& atlasName, const std::string& spriteName);
  static void ReleaseAltas(const std::string& atlasName);
};

// Hands out, by name, the textures that its template gave it.
class TextureSet : public Component {
 public:
  std::vector<Ref<Texture>> textures;

  Texture* GetTexture(const std::string& textureName) const;
};

}  // namespace hueloom
