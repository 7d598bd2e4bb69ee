/*
 * Drives the jigsaw board through openings, drops, hints, saves, finishes and resets on a puzzle
 * of two by two pieces, and checks what it reports, draws and leaves behind. The fixture turns the
 * board's events into short texts in one list, so a test can compare the order and flags of a
 * whole run at once. A test opens a puzzle, places pieces, and then lets time run, because
 * settling, glowing and finishing come later than the placement itself.
 */
#include <gmock/gmock.h>

#include "engine/codec/image.h"
#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/world.h"
#include "engine/storage/kept_file.h"
#include "jigsaw/board/pjigsaw_number_controller.h"
#include "jigsaw/camera/pjigsaw_finish_render_camera.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "jigsaw/effects/chunk_outline.h"
#include "jigsaw/effects/pjigsaw_glow_outline_camera.h"
#include "jigsaw/piece/chunk_object.h"
#include "net/pictures/cache/data_cache_manager.h"
#include "support/board_table.h"
#include "support/grid_puzzle.h"

namespace hueloom::test {
namespace {

namespace hub = PJigsawResponse::Jigsaw;
using State = PJigsawController::State;
using testing::ElementsAre;
using testing::IsEmpty;

// Turns a piece's number, counted from 1, into its chunk id: number 1 is id 101, and number 5,
// which a puzzle of four pieces lacks, is 105.
constexpr auto Id = GridPuzzle::Id;

// The subscriptions take this as their owner and are made in the constructor, so they stand before
// a test body opens its board.
class BoardTest : public testing::Test, public BoardTable, public Object {
 protected:
  BoardTest() {
    // Both ways of placing a piece come through this one event. Whatever is not a hint reads as
    // dropped.
    hub::onChunkCompleted.Add(this, [this](const ChunkCompletedArgs& args) {
      const bool byHint = args.completeType == ChunkCompletedArgs::CompleteType::ByHint;
      m_events.push_back(fmt::format("{} {}", byHint ? "hinted" : "dropped", args.chunkID));
    });
    // Each flag adds its word only when set, in a fixed order, so the longest text is of the form
    // "settled 102 member lit all".
    hub::onChunkCompletedFinish.Add(this, [this](const ChunkCompletedFinishArgs& args) {
      m_events.push_back(fmt::format("settled {}{}{}{}", args.chunkID, args.isPartOfGlow ? " member" : "",
                                     args.isTriggerGlow ? " lit" : "",
                                     args.haveFinishedAllGlow ? " all" : ""));
    });
    // The two flags are independent. A bare "saved" is a save with nothing changed on a board that
    // has not finished.
    hub::onSavePJigsawPlayData.Add(this, [this](const SavePJigsawPlayDataArgs& args) {
      m_events.push_back(
          fmt::format("saved{}{}", args.dirtyFlag ? " dirty" : "", args.isFinished ? " finished" : ""));
    });
    hub::onPJigsawPreCompleted.Add(this, [this] { m_events.push_back("finishing"); });
    hub::onPJigsawCompleted.Add(this, [this] { m_events.push_back("completed"); });
  }

  // The ids are handed over as the pieces of an earlier record. An empty list opens a fresh board.
  bool OpenPuzzle(std::vector<int> placed = {}) {
    return Open(m_puzzle.DataFile(), m_puzzle.ImageFile(), std::move(placed));
  }
  // Hands over the list and leaves it empty, so the next check sees only what came after this one.
  std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }
  static bool IsNumbered(int chunkID) {
    return PJigsawNumberController::Instance()->GetNumItem(chunkID)->sceneObject()->activeInHierarchy();
  }
  static Texture2D* Painted(PicTextureType type) {
    return DataCacheManager::Instance()->GetTextureCache(kPicture, type, PicAspectType::Normal)->GetTexture();
  }
  // From the GPU, as the pictures keep no pixels once saved. Rows count from the bottom, as in GetPixel.
  static Color32 PaintedPixel(PicTextureType type, int x, int y) {
    const Bitmap image = Painted(type)->ToBitmap();
    // The bitmap counts its rows from the top, so y is turned round: in an image 1024 high, y 1023
    // reads row 0 and y 0 reads row 1023.
    const uint8_t* texel = image.At(x, image.height - 1 - y);
    return {texel[0], texel[1], texel[2], texel[3]};
  }

  GridPuzzle m_puzzle{2, 2};
  std::vector<std::string> m_events;
};

TEST_F(BoardTest, RestoresARecordInNumberOrder) {
  // With the file's own order reversed, the sorted lists below can only come from the piece
  // numbers.
  std::ranges::reverse(*m_puzzle.description().chunkDatas);
  // The record is out of order and names piece 4 twice. It must count once, which makes 2 of 4
  // pieces and a progress of 0.5.
  ASSERT_TRUE(OpenPuzzle({Id(4), Id(1), Id(4)}));
  const auto progress = board().GetRuntimeData();
  EXPECT_THAT(progress->FinishedChunks(),
              ElementsAre(RuntimeChunkInfo{Id(1), 1}, RuntimeChunkInfo{Id(4), 4}));
  EXPECT_THAT(progress->RemainChunks(), ElementsAre(RuntimeChunkInfo{Id(2), 2}, RuntimeChunkInfo{Id(3), 3}));
  EXPECT_FLOAT_EQ(progress->CalcJigsawProgress(), 0.5f);
  // Restoring is not a change. If it counted as one, the next ordinary save would write a record
  // that nobody had altered.
  EXPECT_FALSE(progress->IsPlayProgressChanged());

  // A piece already placed can be neither picked from the board nor spawned again; both calls
  // answer null.
  EXPECT_EQ(board().GetChunkInScreenPos(Slot(Id(1))), nullptr);
  EXPECT_EQ(board().GetChunkInScreenPos(Slot(Id(2))), board().FindChunk(Id(2)));
  EXPECT_EQ(board().SpawnChunk(Id(1), {0, 0}), nullptr);
  EXPECT_EQ(board().GetCurrentViewBestNearestChunkID(), Id(2));  // A tie goes to the smaller number.
  // The nearest piece is measured from the last handle position, so putting that on slot 3 ends
  // the tie.
  input().lastHandleScreenPos = Slot(Id(3));
  EXPECT_EQ(board().GetCurrentViewBestNearestChunkID(), Id(3));

  board().SetChunkNumberShowEnable(false);
  EXPECT_FALSE(IsNumbered(Id(2)));
  // Switching the numbers back on must bring back only those of pieces still to place; piece 1 was
  // restored as placed and stays bare.
  board().SetChunkNumberShowEnable(true);
  EXPECT_TRUE(IsNumbered(Id(2)));
  EXPECT_FALSE(IsNumbered(Id(1)));
}

// A record kept for another cut of the picture: its ids mean other pieces, if the cut has them at all.
struct ForeignRecord {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::vector<int> placed;
  bool namesItsCut;  // Else it comes from an earlier build, which kept no word of the cut.
  // A part of the text of the one warning that is expected.
  const char* warning;
};

class BoardRecordTest : public BoardTest, public testing::WithParamInterface<ForeignRecord> {};

TEST_P(BoardRecordTest, IsSetAsideAndTheBoardStartsAfresh) {
  const ForeignRecord& foreign = GetParam();
  const std::string cut = foreign.namesItsCut ? "another cut" : "";
  ASSERT_TRUE(
      PJigsawUtil::SaveRecordData({.picNameID = kPicture, .finishedTiles = foreign.placed, .cut = cut}));
  const std::string path = PJigsawPathDefine::GetJigsawRecordDataPath(kPicture);
  // Taken before the board opens, so the file set aside can be compared with the original bytes.
  const std::optional<Bytes> kept = ReadFile(path);

  std::vector<std::string> warnings;
  const int capture = Log::AddCallback([&](LogLevel level, std::string_view message, std::string_view) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  });
  ASSERT_TRUE(Open(m_puzzle.DataFile(), m_puzzle.ImageFile(), foreign.placed, cut));
  Log::RemoveCallback(capture);
  // The record is refused as a whole. In the first case 101, 102 and 103 do exist here, yet none
  // of them is kept because 105 does not.
  EXPECT_THAT(board().GetRuntimeData()->FinishedChunks(), IsEmpty());
  EXPECT_EQ(board().GetRuntimeData()->RemainChunksCount(), 4);
  EXPECT_TRUE(IsNumbered(Id(1)));
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(foreign.warning)));
  EXPECT_EQ(ReadFile(DamagedFilePath(path)), kept);

  // The fresh board saves a record of its own, under the present cut, and must not write over the
  // one set aside.
  Drop(Id(2));
  board().ExitJigsaw();
  const PJigsawRecordData record = PJigsawUtil::LoadRecordData(kPicture).value();
  EXPECT_THAT(record.finishedTiles, ElementsAre(Id(2)));
  EXPECT_EQ(record.cut, PJigsawUtil::CutOf(m_puzzle.DataFile()));
  EXPECT_EQ(ReadFile(DamagedFilePath(path)), kept);
}

// The first record has four ids, as many as the puzzle has pieces, so its length gives nothing
// away and only the unknown id does. The second holds ids that all exist here, so only the cut can
// tell it apart.
INSTANTIATE_TEST_SUITE_P(
    Board, BoardRecordTest,
    testing::Values(
        ForeignRecord{"NamesAPieceThePuzzleLacks", {Id(1), Id(2), Id(3), Id(5)}, false, "names piece 105"},
        ForeignRecord{"NamesAnotherCut", {Id(1), Id(2)}, true, "another cut"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, ARecordOfThisCutIsApplied) {
  ASSERT_TRUE(
      Open(m_puzzle.DataFile(), m_puzzle.ImageFile(), {Id(3)}, PJigsawUtil::CutOf(m_puzzle.DataFile())));
  EXPECT_THAT(board().GetRuntimeData()->FinishedChunks(), ElementsAre(RuntimeChunkInfo{Id(3), 3}));
}

TEST_F(BoardTest, APieceSnapsWithinHalfABoardUnitAtAnyZoom) {
  ASSERT_TRUE(OpenPuzzle());
  for (const float scale : {1.0f, 4.0f}) {
    input().ApplyScale(Vec3(scale), true);
    // Neighbouring slots lie five board units apart. The unit is measured on the screen again at
    // each zoom, because its length in pixels grows with the scale while the snapping distance
    // stays half a unit.
    const Vec2 unit = (Slot(Id(2)) - Slot(Id(1))) / 5.0f;
    IChunkObject* piece = board().SpawnChunk(Id(1), Slot(Id(1)) + 0.51f * unit);
    EXPECT_FALSE(piece->CheckCurrentPosCanComplete());
    piece->SetPosOnScreenPos(Slot(Id(1)) + 0.49f * unit);
    EXPECT_TRUE(piece->CheckCurrentPosCanComplete());
    // Discarding a piece sends it back to its own slot, from 0.49 units away, and leaves it free
    // to be spawned again at the next zoom.
    piece->DiscardChunk();
    EXPECT_LT(glm::distance(piece->GetCurrentPosOnScreen(), Slot(Id(1))), 0.01f);
  }
  // Asking whether a piece could be completed does not complete it, so nothing is reported.
  EXPECT_THAT(m_events, IsEmpty());
}

TEST_F(BoardTest, AGroupGlowsWhenItsLastPieceSettles) {
  m_puzzle.AddGlowGroup({Id(1), Id(2)});
  ASSERT_TRUE(OpenPuzzle());
  Drop(Id(1));
  EXPECT_THAT(TakeEvents(), ElementsAre("dropped 101"));
  // The drop is reported at once, but the number stays until the piece has settled, which takes
  // less than the quarter second run next.
  EXPECT_TRUE(IsNumbered(Id(1)));
  RunSeconds(0.25);
  EXPECT_FALSE(IsNumbered(Id(1)));
  board().CompleteChunkByHint(Id(3));
  board().CompleteChunkByHint(Id(2));
  RunSeconds(0.4);
  // Piece 102 is already placed when 103 settles, so 103 carries "all" although it belongs to no
  // group. The group lights only when 102, its last member, settles too.
  EXPECT_THAT(TakeEvents(), ElementsAre("settled 101 member", "hinted 103", "hinted 102", "settled 103 all",
                                        "settled 102 member lit all"));
  EXPECT_EQ(ChunkOutline::AllShowingOutlines().size(), 2u);
  // The glow's screen-sized texture lasts as long as the glow does.
  const PJigsawGlowOutlineCamera& glow = *PJigsawCamera::Instance()->glowOutlineCamera;
  EXPECT_TRUE(glow.GetRT());
  RunSeconds(2);
  EXPECT_THAT(ChunkOutline::AllShowingOutlines(), IsEmpty());
  EXPECT_FALSE(glow.GetRT());
}

TEST_F(BoardTest, APieceThatTheWandPlacesLeavesThePlayersHand) {
  ASSERT_TRUE(OpenPuzzle());
  IChunkObject* held = board().SpawnChunk(Id(1), {10, 10});
  board().CompleteChunkByHint(Id(1));
  // The wand has completed the piece while the player still holds it. These three late calls must
  // neither move it nor count it twice, so one "hinted" and one "settled" are all that is
  // reported.
  held->SetPosOnScreenPos({20, 20});
  held->CompleteChunk();
  held->DiscardChunk();
  RunSeconds(1);
  EXPECT_THAT(m_events, ElementsAre("hinted 101", "settled 101"));
  EXPECT_EQ(board().GetRuntimeData()->TotalChunksCount(), 4);
  EXPECT_EQ(ShownAt(Slot(Id(1))), GridPuzzle::ColorOf(1));
}

TEST_F(BoardTest, SavesOnlyWhatChangedExceptOnExit) {
  // With no puzzle open a save does nothing; the list at the end has no entry for it.
  board().DoSavePlayData(false, false);
  ASSERT_TRUE(OpenPuzzle({Id(3)}));
  board().SavePlayData();
  EXPECT_FALSE(PJigsawUtil::LoadRecordData(kPicture));
  Drop(Id(4));
  Drop(Id(1));
  board().SavePlayData();
  board().SavePlayData();
  // The file keeps the order of placing, the restored piece first, and is not sorted by number.
  // The second save found nothing changed and reported nothing.
  EXPECT_THAT(PJigsawUtil::LoadRecordData(kPicture).value().finishedTiles, ElementsAre(Id(3), Id(4), Id(1)));
  // Leaving saves even without a change, hence the last bare "saved". Neither drop had time to
  // settle, and the second run afterwards shows that they no longer report it.
  board().ExitJigsaw();
  RunSeconds(1);
  EXPECT_THAT(m_events, ElementsAre("dropped 104", "dropped 101", "saved dirty", "saved"));
}

TEST_F(BoardTest, TheLastPieceBringsTheBoardBackAndPaintsThePicture) {
  // The second round takes the camera pose out of the description, so the painted picture is shown
  // not to depend on it.
  for (const bool hasCameraPose : {true, false}) {
    SCOPED_TRACE(hasCameraPose);
    if (!hasCameraPose) m_puzzle.description().finishRenderCameraData.reset();
    ASSERT_TRUE(OpenPuzzle({Id(1), Id(2), Id(3)}));
    // Zoomed in, the board has something to come back from; the finish must return it to 1.
    input().ApplyScale(Vec3(3), true);
    Drop(Id(4));
    EXPECT_THAT(TakeEvents(), ElementsAre("dropped 104", "finishing"));
    ASSERT_TRUE(RunUntil([this] { return board().CurrentState() == State::Finish; }, 2));
    EXPECT_THAT(TakeEvents(), ElementsAre("settled 104", "saved dirty finished", "completed"));
    EXPECT_FLOAT_EQ(zoom(), 1);

    // Out to the corners it is the picture and nothing else.
    EXPECT_EQ(PaintedPixel(PicTextureType::Paint_High, 0, 1023), GridPuzzle::ColorOf(1));
    // Piece 1 lies top left and piece 4 bottom right, so y 1023 goes with the first and y 0 with
    // the last.
    EXPECT_EQ(PaintedPixel(PicTextureType::Paint_High, 1023, 0), GridPuzzle::ColorOf(4));
    EXPECT_EQ(PaintedPixel(PicTextureType::Paint_Low, 300, 100), GridPuzzle::ColorOf(4));
    if (hasCameraPose) {
      // The film goes as soon as it is read, before anything draws the photograph and so sends it to the GPU.
      // The passes that have the driver let go of it borrow temporaries of their own, counted before.
      Texture2D::LetDeletedStorageGo();
      const int films = Resource::Count<RenderTexture>();
      const Ref<Texture2D> photograph = board().finishRenderCamera->RenderPic(64, 64);
      EXPECT_EQ(Resource::Count<RenderTexture>(), films);
      DestroyImmediate(photograph.get());
    }
    board().ResetData();
  }
  EXPECT_EQ(Log::errorCount(), 0);
}

TEST_F(BoardTest, ABoardThatOpensWithEveryPiecePlacedFinishesOnceWhenAsked) {
  ASSERT_TRUE(OpenPuzzle({Id(1), Id(2), Id(3), Id(4)}));
  // Opening a full board does not finish it. It stays ready until CheckFinishAll is called, and
  // repeated calls, before or after the finish, start it only once.
  RunSeconds(1);
  EXPECT_EQ(board().CurrentState(), State::Ready);
  board().CheckFinishAll();
  board().CheckFinishAll();
  // A save before the picture is made does not call it finished.
  board().DoSavePlayData(false, false);
  ASSERT_TRUE(RunUntil([this] { return board().CurrentState() == State::Finish; }, 2));
  board().CheckFinishAll();
  RunSeconds(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("finishing", "saved", "saved finished", "completed"));
  EXPECT_EQ(PaintedPixel(PicTextureType::Paint_High, 1023, 0), GridPuzzle::ColorOf(4));
}

TEST_F(BoardTest, AResetCancelsAPendingBuildOrFinish) {
  // The answer comes later than this call, so the reset on the next line must also drop the
  // callback, which fails the test if it ever runs.
  board().StartJigsaw("abandoned", m_puzzle.DataFile(), m_puzzle.ImageFile(), nullptr, [](bool) { FAIL(); });
  board().ResetData();
  ASSERT_TRUE(OpenPuzzle({Id(1), Id(2), Id(3)}));
  EXPECT_EQ(board().CurrentPicNameID(), kPicture);
  Drop(Id(4));
  board().ResetData();
  ASSERT_TRUE(OpenPuzzle());
  // Long enough for the finish begun by the last drop to have run its course. No "settled" or
  // "completed" may reach the new board.
  RunSeconds(3);
  EXPECT_THAT(m_events, ElementsAre("dropped 104", "finishing"));
  EXPECT_EQ(board().CurrentState(), State::Ready);
  EXPECT_EQ(Log::errorCount(), 0);
}

TEST_F(BoardTest, APuzzleLeavesNothingBehind) {
  m_puzzle.AddGlowGroup({Id(1)});
  m_puzzle.AddGlowGroup({Id(3), Id(4)});
  const auto playAndCount = [this] {
    EXPECT_TRUE(OpenPuzzle());
    Drop(Id(1));
    board().SetGuideMask(Id(2));
    board().SpawnChunk(Id(3), {50, 50})->SetOverlayRender(true);
    // By now piece 1 has settled and, being alone in its group, has lit it. The reset thus has a
    // glow, a guide mask and a piece in hand to clear away.
    RunSeconds(0.3);
    board().ResetData();
    RunFrames(2);
    return std::tuple(World::objectCount(), Texture::LiveCount(), Resource::Count<Mesh>(),
                      Resource::Count<Material>());
  };
  // The first round may create things that are kept for good, so the second is measured against
  // the counts after the first and not before it.
  const auto afterFirst = playAndCount();
  EXPECT_EQ(playAndCount(), afterFirst);
}

}  // namespace
}  // namespace hueloom::test
