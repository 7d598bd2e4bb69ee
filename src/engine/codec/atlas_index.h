#pragma once

// The asset "sprites/atlas.json": where the bake put each sprite. Pages have straight alpha, with the colours
// bled outwards and enough padding for the first mipmap levels.

#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom {

struct AtlasSprite {
  std::string name;
  // Index into AtlasIndex::pages.
  int page = 0;
  // In pixels from the page's bottom left corner. A pixel is one canvas unit.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // For nine-slicing: left, bottom, right, top.
  std::vector<int> border{0, 0, 0, 0};
};
BOOST_DESCRIBE_STRUCT(AtlasSprite, (), (name, page, x, y, width, height, border))

// A page that is loaded only while a sprite of it is shown. It is kept as bands of whole rows, top first,
// which decode side by side.
struct AtlasPageOnDemand {
  std::string page;
  std::vector<std::string> bands;
};
BOOST_DESCRIBE_STRUCT(AtlasPageOnDemand, (), (page, bands))

struct AtlasIndex {
  // File names beside the index.
  std::vector<std::string> pages;
  std::vector<AtlasSprite> sprites;
  // Those of the pages that are loaded only while a sprite of theirs is shown; the rest are loaded at once.
  std::vector<AtlasPageOnDemand> onDemand;
};
BOOST_DESCRIBE_STRUCT(AtlasIndex, (), (pages, sprites, onDemand))

}  // namespace hueloom
