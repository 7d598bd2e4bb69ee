#pragma once

#include <map>

#include "engine/core/ref.h"
#include "engine/core/resource.h"

namespace hueloom {

class Sprite;

// The sprites that the bake packed into a few textures, by name.
class SpriteAtlas : public Resource {
 public:
  // Loads "atlas.json" and its pages from that folder of the assets. Without them the atlas is empty.
  explicit SpriteAtlas(const std::string& folder);

  // Shared by all callers; null for an unknown name.
  Sprite* GetSprite(const std::string& name) const;

 private:
  std::map<std::string, Ref<Sprite>> m_sprites;
};

}  // namespace hueloom
