#pragma once

#include <string>
#include <vector>

namespace hueloom {

class Texture2D;

struct PicComposer {
  static constexpr int kColumnCount = 2;

  // The photographs of finished pictures in rows, from the top left; one that is missing leaves its place
  // white. A new texture that the caller destroys, or null for no pictures.
  static Texture2D* CreateComposedTex(bool highResolution, const std::vector<std::string>& picNameIDs);
};

}  // namespace hueloom
