#pragma once

// The JSON description inside a ".j" file; each field's name is its key. Colours are "RRGGBB", and meshes are
// the strings of JigsawConfigHelper. Nothing here is checked until a puzzle is built from it.

#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"
#include "engine/core/math.h"

namespace hueloom {

struct SVector3 {
  SVector3() = default;
  SVector3(float x, float y, float z) : x(x), y(y), z(z) {}
  explicit SVector3(Vec3 v) : x(v.x), y(v.y), z(v.z) {}

  Vec3 ToVec3() const { return {x, y, z}; }

  float x = 0;
  float y = 0;
  float z = 0;
};
BOOST_DESCRIBE_STRUCT(SVector3, (), (x, y, z))

struct SVector2 {
  Vec2 ToVec2() const { return {x, y}; }

  float x = 0;
  float y = 0;
};
BOOST_DESCRIBE_STRUCT(SVector2, (), (x, y))

// The first and the last of the top vertices that trace the outline.
struct ChunkOutlineVertexData {
  int vStart = 0;
  int vEnd = 0;
};
BOOST_DESCRIBE_STRUCT(ChunkOutlineVertexData, (), (vStart, vEnd))

struct ChunkTransformData {
  // The piece's slot on the board.
  SVector3 chunkLocalPosition;
  SVector3 chunkLocalEulerAngles;
  SVector3 topAndSideLocalEulerAngles;
  SVector3 topAndSideLocalScale;
};
BOOST_DESCRIBE_STRUCT(ChunkTransformData, (),
                      (chunkLocalPosition, chunkLocalEulerAngles, topAndSideLocalEulerAngles,
                       topAndSideLocalScale))

struct ChunkData {
  // What progress records and glow groups call the piece; `number` is what the player sees.
  int chunkId = 0;
  int number = 0;
  int number_gx = 0;
  int number_gy = 0;
  int number_centerGridRadius = 0;
  SVector3 number_pos;
  // The em size of the digits, in board units.
  float number_size = 0;
  std::string vertices_top;
  std::string triangles_top;
  std::string uvs_top;
  std::string vertices_side;
  std::string triangles_side;
  std::string colors_side;
  std::optional<ChunkOutlineVertexData> outlineVertexInfo;
  // Required.
  std::optional<ChunkTransformData> chunkTransform;
};
BOOST_DESCRIBE_STRUCT(ChunkData, (),
                      (chunkId, number, number_gx, number_gy, number_centerGridRadius, number_pos,
                       number_size, vertices_top, triangles_top, uvs_top, vertices_side, triangles_side,
                       colors_side, outlineVertexInfo, chunkTransform))

// Pieces that light up together once all of them are placed.
struct ChunkGlowGroupConfigData {
  std::string color;
  // Required.
  std::optional<std::vector<int>> chunkIDs;
};
BOOST_DESCRIBE_STRUCT(ChunkGlowGroupConfigData, (), (color, chunkIDs))

struct JigsawGlowConfigData {
  int iterations = 0;
  std::string globalColor;
  float intensity = 0;
  float exposure = 1;
  // Required.
  std::optional<std::vector<ChunkGlowGroupConfigData>> chunkGlowGroups;
};
BOOST_DESCRIBE_STRUCT(JigsawGlowConfigData, (),
                      (iterations, globalColor, intensity, exposure, chunkGlowGroups))

struct JigsawFinishRenderCameraData {
  SVector3 localPosition;
  SVector3 localEulerAngles;
};
BOOST_DESCRIBE_STRUCT(JigsawFinishRenderCameraData, (), (localPosition, localEulerAngles))

struct JigsawMetaData {
  int version = 0;
  int imageWidth = 0;
  int imageHeight = 0;
  // The background image is a frame around the board, not the board itself.
  bool isBorderBg = false;
  float sideThickness = 0;
  // How far down the board a slab's underside, and so its shadow, lies from its top.
  float sideOffset = 0;
  std::string sideTopColor;
  std::string sideBottomColor;
  // Required.
  std::optional<std::vector<ChunkData>> chunkDatas;
  std::optional<JigsawGlowConfigData> glowData;
  std::optional<JigsawFinishRenderCameraData> finishRenderCameraData;
};
BOOST_DESCRIBE_STRUCT(JigsawMetaData, (),
                      (version, imageWidth, imageHeight, isBorderBg, sideThickness, sideOffset, sideTopColor,
                       sideBottomColor, chunkDatas, glowData, finishRenderCameraData))

}  // namespace hueloom
