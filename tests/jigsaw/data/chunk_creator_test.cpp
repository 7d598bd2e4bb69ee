/*
 * Builds pieces from a puzzle description and checks the pieces, the refusal of broken input, the
 * pace of decoding a big picture and the release of textures. A test alters a good puzzle and
 * calls Build, which runs frames until the creator answers and hands the creator back, or null
 * after a failure.
 */
#include <chrono>

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "jigsaw/data/chunk_creator_from_config.h"
#include "support/config_puzzle.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

struct Puzzle : ConfigPuzzle {
  // Null when the build fails.
  std::shared_ptr<ChunkCreator_FromConfig> Build() const {
    const auto creator = Creator();
    // A list and not a flag, so that a second answer would show.
    std::vector<bool> answers;
    creator->Process([&](bool success) { answers.push_back(success); });
    EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
    // Two more frames give a wrongly repeated answer the chance to arrive before the count.
    RunFrames(2);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0) ? creator : nullptr;
  }
};

using ChunkCreatorTest = EngineTest;

TEST_F(ChunkCreatorTest, BuildsPiecesInFileOrderWithGlowAndTextures) {
  Puzzle puzzle;
  puzzle.meta.glowData = {
      .iterations = 2, .globalColor = "FFFFFF", .chunkGlowGroups = {{{"00FF00", {{5, 7}}}}}};
  const auto creator = puzzle.Build();
  ASSERT_TRUE(creator);
  ASSERT_EQ(creator->m_ChunkObjectDatas.size(), 2u);
  const ChunkObjectData& first = *creator->m_ChunkObjectDatas[0];
  // The piece with id 7 stands first in the file and must stay first.
  EXPECT_EQ(first.chunkId, 7);
  EXPECT_EQ(first.sortOrder, 3);
  EXPECT_EQ(first.normals_top, std::vector(3, Vec3(0, 0, -1)));
  EXPECT_EQ(first.transformData_fromConfig.chunkLocalPosition, Vec3(1, 2, 0));
  EXPECT_FALSE(first.outlineVertexInfo);
  EXPECT_EQ(creator->m_SideBottomColor, Color::Hex(0x0000FF));
  EXPECT_EQ(creator->m_ChunkGlowGroupDatas.at(0).color, Color::Hex(0x00FF00));
  EXPECT_EQ(creator->m_ChunkGlowGroupDatas.at(0).chunkIDs, std::vector({5, 7}));
  // The widths tell the two textures apart: 8 for the background and 4 for the picture.
  EXPECT_EQ(creator->TakeBgTexture()->width(), 8);
  EXPECT_EQ(creator->TakeColorTexture()->width(), 4);
}

TEST_F(ChunkCreatorTest, KeepsAnOutlineWithinTheVerticesAndDoesWithoutABackground) {
  Puzzle puzzle;
  // The piece has three vertices, so this range is cut down to 0 to 2.
  puzzle.meta.chunkDatas->front().outlineVertexInfo = {INT_MIN, INT_MAX};
  // This range starts past the last vertex, 2, so nothing of it is left and the piece gets no
  // outline at all.
  puzzle.last().outlineVertexInfo = {3, 9};
  // A background that cannot be read does not fail the build, unlike a picture that cannot.
  puzzle.background = ToBytes("no image");
  const auto creator = puzzle.Build();
  ASSERT_TRUE(creator);
  EXPECT_EQ(creator->m_ChunkObjectDatas[0]->outlineVertexInfo->vStart, 0);
  EXPECT_EQ(creator->m_ChunkObjectDatas[0]->outlineVertexInfo->vEnd, 2);
  EXPECT_FALSE(creator->m_ChunkObjectDatas[1]->outlineVertexInfo);
}

TEST_F(ChunkCreatorTest, FailsOnEveryKindOfBrokenPuzzle) {
  // Pieces have three vertices, so 3 is the first index out of range. Seven numbers do not divide
  // into colours of four, while four numbers are a whole colour but only for one vertex, just as
  // "0,0" is the uv of one.
  const std::pair<const char*, void (*)(Puzzle&)> faults[] = {
      {"no pieces", [](Puzzle& p) { p.meta.chunkDatas.reset(); }},
      {"an empty list of pieces", [](Puzzle& p) { p.meta.chunkDatas->clear(); }},
      {"no side colour", [](Puzzle& p) { p.meta.sideTopColor = ""; }},
      {"no transform", [](Puzzle& p) { p.last().chunkTransform.reset(); }},
      {"bad mesh string", [](Puzzle& p) { p.last().colors_side = "1,2,3,4,5,6,7"; }},
      {"top index too high", [](Puzzle& p) { p.last().triangles_top = "0,1,3"; }},
      {"side index negative", [](Puzzle& p) { p.last().triangles_side = "0,1,-1"; }},
      {"half a triangle", [](Puzzle& p) { p.last().triangles_top = "0,1"; }},
      {"too few uvs", [](Puzzle& p) { p.last().uvs_top = "0,0"; }},
      {"too few colours", [](Puzzle& p) { p.last().colors_side = "0,0,0,0"; }},
      {"repeated id", [](Puzzle& p) { p.last().chunkId = 7; }},
      {"glow without groups", [](Puzzle& p) { p.meta.glowData = {.globalColor = "FFFFFF"}; }},
      {"picture cut short", [](Puzzle& p) { p.picture.resize(20); }},
  };
  for (const auto& [name, damage] : faults) {
    // Each fault is done to a fresh puzzle, so a refusal can only come from that one fault.
    Puzzle puzzle;
    damage(puzzle);
    EXPECT_FALSE(puzzle.Build()) << name;
  }
}

// The main thread writes a picture's bands into its texture at its next frame, as they come, off a stepped
// clock: the decode waits for the frames that take them. Decoded all at once, a board's would stand there
// together beside the storage, some 20 MiB; how much stands while it waits moves with the load, so `make
// bench` holds that figure.
TEST_F(ChunkCreatorTest, ABigPicturesDecodeWaitsForTheFramesThatTakeItsBands) {
  // Takes the clock off its fixed step, so that frames follow real time.
  Time::SetFixedStep(std::nullopt);
  Puzzle puzzle;
  // At 4 bytes a pixel the picture is 16 MiB, which makes each band 128 rows.
  puzzle.picture = EncodePng(Bitmap(2048, 2048));  // 16 bands of 1 MiB.
  // Runs the creator itself and not through Build, as the wait below keeps its own deadline of two
  // minutes.
  const auto creator = puzzle.Creator();
  std::vector<bool> answers;
  creator->Process([&](bool success) { answers.push_back(success); });
  // However slowly the decode goes on a busy machine.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (answers.empty() && std::chrono::steady_clock::now() < deadline) RunFrames();
  EXPECT_EQ(answers, std::vector{true});
  EXPECT_EQ(creator->TakeColorTexture()->width(), 2048);
}

TEST_F(ChunkCreatorTest, AnAbandonedBuildLeavesNoTextures) {
  const int before = Texture::LiveCount();
  // The creator is dropped at the end of this statement with its textures never taken, so they
  // must go with it.
  EXPECT_TRUE(Puzzle().Build());
  // A frame passes before the count, so that a release put off to the frame's end is included.
  RunFrames();
  EXPECT_EQ(Texture::LiveCount(), before);
}

}  // namespace
}  // namespace hueloom::test
