/*
 * Makes a whole puzzle in code: piece meshes as the strings of the data format, a picture with one
 * flat colour per cell, and a white background. The constructor walks the cells, `Outline` gives
 * each its border, and `Describe` turns that border into a top face and a side wall. Shapes are
 * worked out in board units, centred on 0 with y upwards, while picture rows run downwards.
 */
#include "support/grid_puzzle.h"

#include <cstring>

#include "engine/codec/image.h"
#include "formats/jigsaw_config_helper.h"

namespace hueloom::test {
namespace {

constexpr float kBoardSize = 10;
// From a vertex on the rim of the top face to the one below it at the foot of the side. The
// thickness and offset in the metadata are taken from it too.
constexpr Vec3 kTopToFoot{0, -0.04f, 0.1f};

// Clockwise. Neighbours get the same points, because the wave depends only on the place.
std::vector<Vec2> Outline(Vec2 cell, Vec2 cells, int steps) {
  // The first corner is repeated at the end, so that the fourth edge also has a corner to run to.
  const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
  std::vector<Vec2> points;
  // Each edge adds its start but not its end, so no corner comes twice. One step gives the 4 bare
  // corners.
  for (int i = 0; i < 4 * steps; ++i) {
    const Vec2 along = Lerp(corners[i / steps], corners[i / steps + 1], float(i % steps) / float(steps));
    const Vec2 place = cell + along;
    // Each axis is shifted by the sine of the other, which is zero at whole numbers. Corners
    // therefore stay put, and points on an edge move only across it: at (1, 0.25) x shifts by 0.05
    // and y by nothing.
    Vec2 wave = 0.05f * glm::sin(2 * kPi * glm::fract(Vec2(place.y, place.x)));
    // Flattens the wave on the outer border, so the board stays a square.
    for (int axis : {0, 1}) wave[axis] *= place[axis] > 0 && place[axis] < cells[axis];
    points.push_back(((place + wave) / cells - 0.5f) * kBoardSize);
  }
  return points;
}

ChunkData Describe(int number, Vec2 middle, const std::vector<Vec2>& outline, float labelSize) {
  const int count = static_cast<int>(outline.size());
  std::vector<Vec3> top, side;
  std::vector<Vec2> uvs;
  std::vector<int> topTriangles, sideTriangles;
  std::vector<Color32> colors;
  // One round more than the outline has points: the last adds the middle, at index `count`, as the
  // hub of the top's triangle fan.
  for (int i = 0; i <= count; ++i) {
    const Vec2 point = i < count ? outline[i] : middle;
    // Relative to the middle, because the chunk's transform puts the piece there.
    top.emplace_back(point - middle, -kTopToFoot.z);
    uvs.push_back(point / kBoardSize + 0.5f);
    if (i == count) break;
    const int next = (i + 1) % count;
    topTriangles.insert(topTriangles.end(), {count, i, next});
    // Rim and foot go in as a pair, so point i has side vertices 2i and 2i + 1. The colours follow
    // the same order.
    side.insert(side.end(), {top.back(), top.back() + kTopToFoot});
    colors.insert(colors.end(), {{255, 255, 255}, {0, 0, 0}});
    // Two triangles for each stretch of wall. With 4 points the last stretch wraps round: i = 3
    // and next = 0 give 6, 0, 1 and 6, 1, 7.
    sideTriangles.insert(sideTriangles.end(),
                         {2 * i, 2 * next, 2 * next + 1, 2 * i, 2 * next + 1, 2 * i + 1});
  }
  const SVector3 position(middle.x, middle.y, 0);
  return {.chunkId = GridPuzzle::Id(number),
          .number = number,
          .number_pos = position,
          .number_size = labelSize,
          .vertices_top = JigsawConfigHelper::VerticesToStr(top),
          .triangles_top = JigsawConfigHelper::TrianglesToStr(topTriangles),
          .uvs_top = JigsawConfigHelper::UVsToStr(uvs),
          .vertices_side = JigsawConfigHelper::VerticesToStr(side),
          .triangles_side = JigsawConfigHelper::TrianglesToStr(sideTriangles),
          .colors_side = JigsawConfigHelper::ColorsToStr(colors),
          .outlineVertexInfo = ChunkOutlineVertexData{0, count - 1},
          .chunkTransform =
              ChunkTransformData{.chunkLocalPosition = position, .topAndSideLocalScale = {1, 1, 1}}};
}

}  // namespace

GridPuzzle::GridPuzzle(int columns, int rows, int stepsPerEdge, int imageSize) {
  // `chunkDatas` starts as an empty list, since the loop below appends to it.
  data.metaData = {.imageWidth = imageSize,
                   .imageHeight = imageSize,
                   .sideThickness = kTopToFoot.z,
                   .sideOffset = -kTopToFoot.y,
                   .sideTopColor = "C4A88C",
                   .sideBottomColor = "94785F",
                   .chunkDatas = std::vector<ChunkData>(),
                   .finishRenderCameraData = JigsawFinishRenderCameraData{.localPosition = {0, 0, -10}}};
  const Vec2 cells(columns, rows);
  for (int index = 0; index < columns * rows; ++index) {
    // Numbers go down the rows while y goes up. In a 3 by 2 puzzle, index 4 is cell (1, 0), number
    // 5.
    const Vec2 cell(index % columns, rows - 1 - index / columns);
    const Vec2 middle = ((cell + 0.5f) / cells - 0.5f) * kBoardSize;
    const float labelSize = std::min(0.4f, 4 / cells.x);
    description().chunkDatas->push_back(
        Describe(index + 1, middle, Outline(cell, cells, stepsPerEdge), labelSize));
  }

  Bitmap picture(imageSize, imageSize);
  for (int y = 0; y < imageSize; ++y) {
    for (int x = 0; x < imageSize; ++x) {
      // The division has to come before `* columns`, as it cuts y down to a whole row. With 3 by 2
      // cells on 64 pixels, (40, 32) is row 1, column 1: 3 + 1 + 1 = 5.
      const Color32 color = ColorOf(y * rows / imageSize * columns + x * columns / imageSize + 1);
      std::memcpy(picture.At(x, y), &color, sizeof color);
    }
  }
  image.imageBytes = EncodePng(picture);
  // Reuses the bitmap, so the picture has to be encoded before this.
  std::ranges::fill(picture.pixels, 255);
  data.bgImageBytes = EncodePng(picture);
}

Color32 GridPuzzle::ColorOf(int number) {
  // Stays within 30 to 209. Numbers up to 180 all differ in colour; 181 looks like 1 again.
  const auto channel = [number](int step) { return static_cast<uint8_t>(30 + number * step % 180); };
  return {channel(47), channel(83), channel(131)};
}

void GridPuzzle::AddGlowGroup(std::vector<int> chunkIDs) {
  auto& glow = description().glowData;
  // Only the first call sets up the glow; later ones add their group to it.
  if (!glow) glow = {4, "FFF3D6", 1.2f, 1, std::vector<ChunkGlowGroupConfigData>()};
  glow->chunkGlowGroups->push_back({"FFFFFF", std::move(chunkIDs)});
}

}  // namespace hueloom::test
