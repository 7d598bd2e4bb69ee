/*
 * Checks that progress reaches the disk however the player leaves the game, and that failing
 * writes neither stop play nor lose pieces. The first test places a piece in a child process,
 * leaves in one of several ways and looks for the piece in a new game. The second makes writes
 * fail through a hook and compares the saved record with the messages shown.
 */
#include <cstdio>
#include <cstdlib>

#include "app/data/data_helper.h"
#include "app/startup/game_system.h"
#include "app/state/global_data.h"
#include "engine/storage/files.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "journeys/play_journey.h"
#include "support/error_capture.h"
#include "support/sandbox.h"

namespace hueloom::test {
namespace {

// One way to leave the game and the platform it is tried on; the name becomes part of the test's
// name.
struct WayOut {
  const char* name;
  RuntimePlatform platform;
  void (*leave)(Driver&);
};

void Pause(Driver&) {
  Application::SetPaused(true);
}

void LoseFocus(Driver&) {
  Application::SetFocused(false);
}

void Quit(Driver&) {
  GameSystem::Instance()->QuitGame();
  EXPECT_TRUE(RunUntil(Application::isQuitting));
}

void Close(Driver& game) {
  game.Close();
}

class Saving : public testing::TestWithParam<WayOut> {};

INSTANTIATE_TEST_SUITE_P(WaysOut, Saving,
                         testing::Values(WayOut{"AndroidPause", RuntimePlatform::Android, Pause},
                                         WayOut{"AndroidFocusLoss", RuntimePlatform::Android, LoseFocus},
                                         WayOut{"AndroidQuit", RuntimePlatform::Android, Quit},
                                         WayOut{"IosPause", RuntimePlatform::Ios, Pause},
                                         WayOut{"NoPlatformClose", RuntimePlatform::Desktop, Close}),
                         [](const auto& info) { return info.param.name; });

TEST_P(Saving, APlacedPieceAndTheCountersSurviveAKill) {
  const Options options{.offline = true, .platform = GetParam().platform};
  InFreshProcess([&] {
    Driver game(options);
    PlacePiece();
    GetParam().leave(game);
    EXPECT_EQ(Log::errorCount(), 0);
    // No destructor gets a second chance to save.
    std::fflush(nullptr);
    // Leaves without running destructors or flushing streams, hence the flush before it. The
    // status carries failed expectations to the parent process.
    std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  });

  PlayJourney game(options);
  ASSERT_TRUE(RunUntil([] { return GlobalData::dataInitFinished; }));
  EXPECT_FALSE(GlobalData::isNewUser);
  EXPECT_EQ(DataHelper::GetAllMyPicCount(true), 1);
}

// A full disk or a folder that cannot be written: play goes on, the player is told once while saves keep
// failing, and each later save tries again.
TEST(SavingFails, ThePlayerIsToldOnceASpellAndTheNextSaveTriesAgain) {
  const std::string toast = "Oops! Your progress can't be saved right now. We'll keep trying.";
  const std::string picture = "jig_moon_whale";
  ErrorCapture errors;
  // A plain Driver, because PlayJourney expects no logged errors and the failed saves log some.
  Driver game({.offline = true});
  SkipGuide();
  TapPicture(picture);
  UntilPlayable();

  int fault = 0;
  const std::string data = TempDir() / "data";
  // Only paths in the data folder fail; 0 lets a write go ahead.
  SetWriteFaultHook([&](const std::string& path) { return path.starts_with(data) ? fault : 0; });
  // The board saves its record with a placement, at most every 20 seconds.
  const auto toldAfterAPlacement = [&] {
    // One second more than the 20 between saves, so the next placement is sure to be saved.
    RunSeconds(21);
    PlacePiece();
    return RunUntil([&] { return IsWindowShown("Panel_CommonTipView"); }, 1) &&
           TextOf("Panel_CommonTipView/tip") == toast;
  };
  // Reads the record from the disk, not the board, so pieces that were placed but not saved do not
  // count.
  const auto placed = [&] {
    const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(picture);
    return record ? record->finishedTiles.size() : 0;
  };

  for (const int spellOf : {ENOSPC, EACCES}) {
    SCOPED_TRACE(spellOf);
    fault = spellOf;
    const size_t saved = placed();
    EXPECT_TRUE(toldAfterAPlacement());
    // The second failure belongs to the same spell, so the message must not come again.
    EXPECT_FALSE(toldAfterAPlacement());
    // The player save fails in the same spell.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_FALSE(RunUntil([&] { return IsWindowShown("Panel_CommonTipView"); }, 3));
    EXPECT_EQ(placed(), saved);

    fault = 0;
    EXPECT_FALSE(toldAfterAPlacement());
    // Two placements failed to save and the third succeeded: from 5 saved pieces the record goes
    // to 8.
    EXPECT_EQ(placed(), saved + 3) << "the next save holds what the failed ones missed";
  }
  // The hook refers to local variables, so it is taken out before they go.
  SetWriteFaultHook({});
  errors.Take();
}

}  // namespace
}  // namespace hueloom::test
