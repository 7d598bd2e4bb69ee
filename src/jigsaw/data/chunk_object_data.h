#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace hueloom {

// One piece, ready to build. Its triangles name only vertices that exist, and it has a uv, a normal and a
// colour for each of them.
struct ChunkObjectData {
  // First and last top vertex of the outline.
  struct OutlineVertexInfo {
    int vStart = 0;
    int vEnd = 0;
  };

  struct ChunkTransform_FromConfig {
    Vec3 chunkLocalPosition{0};
    Vec3 chunkLocalEulerAngles{0};
    Vec3 topAndSideLocalEulerAngles{0};
    Vec3 topAndSideLocalScale{1};
  };

  int sortOrder = 0;
  int chunkId = 0;
  int number = 0;
  int number_gx = 0;
  int number_gy = 0;
  int number_centerGridRadius = 0;
  Vec3 number_pos{0};
  float number_size = 0;
  std::vector<Vec3> vertices_top;
  std::vector<int> triangles_top;
  std::vector<Vec2> uvs_top;
  std::vector<Vec3> normals_top;
  std::vector<Vec3> vertices_side;
  std::vector<int> triangles_side;
  std::vector<Color32> colors_side;
  std::optional<OutlineVertexInfo> outlineVertexInfo;
  ChunkTransform_FromConfig transformData_fromConfig;
};

struct ChunkGlowGroupData {
  Color color;
  std::vector<int> chunkIDs;
};

}  // namespace hueloom
