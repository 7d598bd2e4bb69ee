/*
 * Reads pixels of the drawn board to check what a player sees: pieces, shadows, glow, the guide's
 * dimming and thumbnails. The fixture opens a puzzle whose pieces each have a known flat colour,
 * and samples are given as offsets from a slot's middle, so they hold at any zoom. Later tests
 * look at how much of the cuts' texture is kept in memory, whether a still board lets the loop
 * sleep, and how the picture fits windows of different shapes.
 */
#include "engine/core/frames.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_loop.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/util/texture_helper.h"
#include "jigsaw/board/background_renderer.h"
#include "jigsaw/piece/chunk_object.h"
#include "jigsaw/piece/chunk_render_controller.h"
#include "support/board_table.h"
#include "support/grid_puzzle.h"

namespace hueloom::test {
namespace {

constexpr auto Id = GridPuzzle::Id;
constexpr Color32 kWhite{255, 255, 255, 255};

class BoardLookTest : public testing::Test, public BoardTable {
 protected:
  BoardLookTest() {
    // Has to come before the data file is made, or the opened puzzle would not contain the group.
    // Piece 8 is its only member, so dropping that piece alone sets off the glow.
    m_puzzle.AddGlowGroup({Id(8)});
    EXPECT_TRUE(Open(m_puzzle.DataFile(), m_puzzle.ImageFile(), {Id(1), Id(2)}));
  }

  // `offset` is in board units from the slot's middle; a cell is 10/3 by 5/3.
  Color32 ShownNear(int number, Vec2 offset) const {
    // Neighbouring slots are one cell apart, 10/3 units, so 0.3 times their distance in pixels is
    // one unit. With columns 200 pixels apart a unit is 60 pixels, and an offset of {1, 0.75}
    // moves the sample by 60 and 45.
    return ShownAt(Slot(Id(number)) + offset * (Slot(Id(2)).x - Slot(Id(1)).x) * 0.3f);
  }

  GridPuzzle m_puzzle{3, 6, 1, 256};
};

TEST_F(BoardLookTest, PlacedAndLiftedPiecesShowTheirColourAndShadeThePaperBelow) {
  EXPECT_EQ(ShownNear(1, {0, 0}), GridPuzzle::ColorOf(1));
  // Slot 4 lies below slot 1 in a grid of three columns. Near its top edge the paper is darkened
  // by piece 1's shadow, while the middle of the slot stays white.
  EXPECT_LT(ShownNear(4, {1, 0.75f}).b, 240);
  EXPECT_EQ(ShownNear(4, {1, 0}), kWhite);

  // Piece 18 is held over slot 11, so its shadow falls on slot 14 below. Discarding it must clear
  // that shadow and leave its own slot empty.
  IChunkObject* held = board().SpawnChunk(Id(18), Slot(Id(11)));
  EXPECT_EQ(ShownNear(11, {0, 0}), GridPuzzle::ColorOf(18));
  EXPECT_LT(ShownNear(14, {1, 0.7f}).b, 240);
  held->DiscardChunk();
  EXPECT_EQ(ShownNear(14, {1, 0.7f}), kWhite);
  EXPECT_EQ(ShownNear(18, {1, 0}), kWhite);
}

// A resting piece is drawn by the board's batch, and one that is not by its own faces: each change between
// the two shows at once, on the next frame.
TEST_F(BoardLookTest, APieceShowsAsItLeavesRestAndComesBack) {
  board().FindChunk(Id(1))->TweenPopup({});
  // Sampled in the middle of the popup and again after it, so both ways of drawing the piece are
  // seen.
  RunSeconds(0.2);
  EXPECT_EQ(ShownNear(1, {0, 0}), GridPuzzle::ColorOf(1));
  RunSeconds(0.5);
  EXPECT_EQ(ShownNear(1, {0, 0}), GridPuzzle::ColorOf(1));

  Drop(Id(8));
  RunFrames();
  EXPECT_EQ(ShownNear(8, {0, 0}), GridPuzzle::ColorOf(8));
  RunSeconds(0.5);
  EXPECT_EQ(ShownNear(8, {0, 0}), GridPuzzle::ColorOf(8));
}

TEST_F(BoardLookTest, TheGlowAndTheSweepShowAndThenTheBoardIsStill) {
  Drop(Id(8));
  RunSeconds(0.9);
  // The bottom edge of slot 5 touches piece 8, so the glow spills onto it; red well above blue
  // tells it from a grey shadow.
  const Color32 glowing = ShownNear(5, {1, -0.7f});
  EXPECT_GT(glowing.r, glowing.b + 20);
  board().TweenFlowLight();
  RunSeconds(0.3);
  EXPECT_NE(ShownNear(16, {-1, 0}), kWhite);
  RunSeconds(2);
  EXPECT_EQ(ShownNear(16, {-1, 0}), kWhite);
  // This draws whatever is still outstanding, so the later call returns false only if nothing has
  // changed since.
  RenderLoop::DrawFrame();
  RunFrames();
  EXPECT_FALSE(RenderLoop::DrawFrame());
}

TEST_F(BoardLookTest, TheNextBoardGlowsAsTheOneBeforeIt) {
  Drop(Id(8));
  RunSeconds(0.9);
  const Color32 glowing = ShownNear(5, {1, -0.7f});
  EXPECT_GT(glowing.r, glowing.b + 20);
  board().ResetData();
  RunFrames();
  ASSERT_TRUE(Open(m_puzzle.DataFile(), m_puzzle.ImageFile(), {Id(1), Id(2)}));
  Drop(Id(8));
  RunSeconds(0.9);
  // An exact match, taken after the same 0.9 seconds as before, shows that nothing of the first
  // board's glow carried over.
  EXPECT_EQ(ShownNear(5, {1, -0.7f}), glowing);
}

TEST_F(BoardLookTest, AGuidesDimmingSparesTheMaskedSlotAndTheOverlayPiece) {
  auto* camera = SceneObject::Create("windows")->AddComponent<Camera>();
  camera->cullingMask = Layers::Mask(Layers::kUi);
  // The second camera draws just the interface and must not clear, or it would wipe out the board
  // drawn beneath it.
  camera->clearFlags = Camera::ClearFlags::Nothing;
  SceneObject* root = RectTransform::Create("canvas")->sceneObject();
  root->SetLayer(Layers::kUi);
  root->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
  root->GetComponent<Canvas>()->SetWorldCamera(camera);
  RectTransform* dim = RectTransform::Create("dim", root);
  dim->Stretch();
  dim->sceneObject()->AddComponent<Image>()->SetColor(Color::Black());
  dim->GetComponent<Image>()->SetMaterial(Material::Create("Jigsaw_poly/GuideDim"));

  board().SetGuideMask(Id(12));
  // The piece is placed away from the spared slot, so only its overlay drawing can keep it from
  // being dimmed.
  board().SpawnChunk(Id(12), Slot(Id(16)))->SetOverlayRender(true);
  RunFrames();
  EXPECT_EQ(ShownNear(11, {1, 0}), Color32{});
  EXPECT_EQ(ShownNear(16, {0, 0}), GridPuzzle::ColorOf(12));
  // Zooming moves slot 12 on screen, and the hole in the dimming must move along with it.
  input().ApplyScale(Vec3(1.2f), true);
  EXPECT_EQ(ShownNear(12, {-1, 0}), kWhite);
  board().RemoveAllGuideMask();
  EXPECT_EQ(ShownNear(12, {-1, 0}), Color32{});
}

TEST_F(BoardLookTest, AThumbnailFillsNineTenthsOfTheWidth) {
  const TemporaryTexture target(200, 200);
  ChunkRenderController::Instance()->RenderChunk(Id(7), target.get());
  // An unknown piece must leave the target alone, as the pixels checked below still belong to
  // piece 7.
  ChunkRenderController::Instance()->RenderChunk(999, target.get());
  const Texture2D* thumbnail = TextureHelper::CreateFromRT(target.get(), 200, 200);
  // Nine tenths of 200 is 180, so the piece spans x from 10 to 190: 15 is inside and 5 outside. A
  // cell is twice as wide as it is high, so it spans y from 55 to 145: 140 is inside and 150
  // outside.
  EXPECT_EQ(thumbnail->GetPixel(15, 100), GridPuzzle::ColorOf(7));
  EXPECT_EQ(thumbnail->GetPixel(100, 140), GridPuzzle::ColorOf(7));
  EXPECT_EQ(thumbnail->GetPixel(5, 100).a, 0);
  EXPECT_EQ(thumbnail->GetPixel(100, 150).a, 0);
}

// The drawing of the cuts is read at its largest level only well past rest, where its storage has it.
TEST(BoardPictureTest, TheCutsHaveTheirLargestLevelInTheFirstFrameZoomedInAndLeaveItOutAtRestAgain) {
  const GridPuzzle puzzle{3, 6, 1, 2048};
  BoardTable table;
  ASSERT_TRUE(table.Open(puzzle.DataFile(), puzzle.ImageFile()));
  RunSeconds(1);
  const Texture* cuts = table.board().bgPicObj->GetComponent<MeshRenderer>()->material()->mainTexture();
  ASSERT_EQ(cuts->size(), Vec2(2048));
  EXPECT_EQ(cuts->levelsLeftOut(), 1);
  const Bitmap atRest = RenderLoop::Screenshot();

  table.input().ApplyScale(Vec3(1.6f), true);
  // One drawn frame has to be enough, or the first zoomed picture would be blurred.
  RenderLoop::DrawFrame();
  EXPECT_EQ(cuts->levelsLeftOut(), 0);
  table.input().ApplyScale(Vec3(1), true);
  // Half the rest period must not drop the level yet; the full period added below makes one and a
  // half, which must.
  RunSeconds(BackgroundRenderer::kRestSeconds / 2);
  EXPECT_EQ(cuts->levelsLeftOut(), 0);
  RunSeconds(BackgroundRenderer::kRestSeconds);
  EXPECT_EQ(cuts->levelsLeftOut(), 1);
  EXPECT_EQ(RenderLoop::Screenshot(), atRest);
}

// Whether the loop would wake for a frame once the frames now due have run.
bool WakesAgain() {
  // Clears what is already due, so a value after the frames have run means that those frames asked
  // for another.
  Frames::TakeDue();
  RunFrames();
  return Frames::TakeDue().has_value();
}

TEST(BoardPictureTest, AStillBoardSleepsZoomedInAndInAWindowWideEnoughToReadTheLargestLevelAtRest) {
  const GridPuzzle puzzle{3, 6, 1, 2048};
  {
    // The inner scope closes this board before the wide one opens.
    BoardTable table;
    ASSERT_TRUE(table.Open(puzzle.DataFile(), puzzle.ImageFile()));
    RunSeconds(5);
    EXPECT_FALSE(WakesAgain());
    table.input().ApplyScale(Vec3(1.6f), true);
    RenderLoop::DrawFrame();
    RunSeconds(5);
    // Repeated because a request might come back only after a later wake.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(WakesAgain()) << "zoomed in, after " << i << " wakes";
  }
  // Such a window has the largest level from the opening, and keeps it.
  BoardTable wide({1080, 1920});
  ASSERT_TRUE(wide.Open(puzzle.DataFile(), puzzle.ImageFile()));
  RunSeconds(5);
  const Texture* cuts = wide.board().bgPicObj->GetComponent<MeshRenderer>()->material()->mainTexture();
  EXPECT_EQ(cuts->levelsLeftOut(), 0);
  EXPECT_FALSE(WakesAgain());
}

class BoardFitTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BoardFitTest, ThePictureFitsTheWindowsWidth) {
  const auto [width, height] = GetParam();
  const BoardTable table({width, height});
  table.board().Show();
  // The picture is ten units wide around the origin, so x = -5 is its left edge. In a window 648
  // wide that edge must lie between about 13 and 65 pixels, leaving a narrow margin.
  const Vec3 corner = table.board().root->TransformPoint({-5, -5, 0});
  EXPECT_GT(table.board().WorldPosToScreenPos(corner).x, 0.02f * width);
  EXPECT_LT(table.board().WorldPosToScreenPos(corner).x, 0.1f * width);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardFitTest,
                         testing::Values(std::pair(648, 1152), std::pair(540, 1200), std::pair(768, 1024)));

}  // namespace
}  // namespace hueloom::test
