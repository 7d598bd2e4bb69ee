/*
 * Checks when a placed piece reaches the disk, and when the picture is marked finished there. Both
 * tests load the stored data before they open a board.
 */
#include <gmock/gmock.h>

#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_data_saver.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "support/board_table.h"
#include "support/engine_test.h"
#include "support/grid_puzzle.h"

namespace hueloom::test {
namespace {

TEST(JigsawSaving, APlacementSavesAtMostEveryTwentySecondsAndTheSaveAllAlways) {
  BoardTable table;
  PJigsawDataManager::Instance()->LoadData();
  const GridPuzzle puzzle(4, 2);
  ASSERT_TRUE(table.Open(puzzle.DataFile(), puzzle.ImageFile()));
  const auto stored = [] {
    return PJigsawUtil::LoadRecordData(BoardTable::kPicture)
        .value_or(PJigsawRecordData())
        .finishedTiles.size();
  };

  // Each row waits, drops one piece and counts the pieces on disk. At 19 seconds nothing is saved;
  // at 21 both pieces are. The drop at 40 comes only 19 seconds after that save and waits, the one
  // at 42 saves four, and the one at 43 waits again.
  const struct {
    double secondsBefore;
    size_t storedAfter;
  } placements[] = {{19, 0}, {2, 2}, {19, 2}, {2, 4}, {1, 4}};
  int number = 0;
  for (const auto& [secondsBefore, storedAfter] : placements) {
    RunSeconds(secondsBefore);
    table.Drop(GridPuzzle::Id(++number));
    EXPECT_EQ(stored(), storedAfter) << "piece " << number;
  }

  // This save heeds no interval: it comes right after a drop that was held back, and brings 5 of 8
  // pieces to disk.
  PJigsawDataSaver::Instance()->SaveData();
  EXPECT_EQ(stored(), 5u);
  EXPECT_EQ(PJigsawPlayerDataProxy::LoadData().value().myPictures.at(0)->jigsawProgress, 5.0f / 8);
}

TEST(JigsawSaving, AFullRecordWaitsForTheFinishToMarkThePictureFinished) {
  BoardTable table;
  PJigsawDataManager::Instance()->LoadData();
  const GridPuzzle puzzle(2, 1);
  ASSERT_TRUE(table.Open(puzzle.DataFile(), puzzle.ImageFile(), {GridPuzzle::Id(1)}));
  // Past the twenty seconds, so the drop that follows is saved at once.
  RunSeconds(21);
  table.Drop(GridPuzzle::Id(2));
  const auto finishedOnDisk = [] {
    const auto save = PJigsawPlayerDataProxy::LoadData();
    return save && !save->myPictures.empty() && save->myPictures.at(0)->isFinished;
  };

  ASSERT_EQ(PJigsawUtil::LoadRecordData(BoardTable::kPicture).value().finishedTiles.size(), 2u);
  EXPECT_FALSE(finishedOnDisk());
  // Even an explicit save leaves the mark unset while the finish is still running.
  PJigsawDataSaver::Instance()->SaveData();
  EXPECT_FALSE(finishedOnDisk());
  ASSERT_TRUE(RunUntil([&] { return table.board().CurrentState() == PJigsawController::State::Finish; }, 3));
  EXPECT_TRUE(finishedOnDisk());
}

}  // namespace
}  // namespace hueloom::test
