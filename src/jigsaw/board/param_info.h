#pragma once

#include <vector>

#include "engine/core/math.h"
#include "jigsaw/data/chunk_object_data.h"

namespace hueloom {

// What the open puzzle's file says about the board as a whole.
struct ParamInfo {
  int imageWidth = 0;
  int imageHeight = 0;
  float chunkSideThickness = 0;
  float chunkSideOffset = 0;
  Color sideTopColor;
  Color sideBottomColor;
  bool isBorderBg = false;
  int glowIterations = 0;
  Color glowGlobalColor;
  float glowIntensity = 0;
  float glowExposure = 1;
  std::vector<ChunkGlowGroupData> glowGroupDatas;
};

}  // namespace hueloom
