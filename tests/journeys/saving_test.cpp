#include <cstdio>
#include <cstdlib>

#include "app/data/data_helper.h"
#include "app/startup/game_system.h"
#include "app/state/global_data.h"
#include "journeys/play_journey.h"

namespace hueloom::test {
namespace {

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
    std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  });

  PlayJourney game(options);
  ASSERT_TRUE(RunUntil([] { return GlobalData::dataInitFinished; }));
  EXPECT_FALSE(GlobalData::isNewUser);
  EXPECT_EQ(DataHelper::GetAllMyPicCount(true), 1);
}

}  // namespace
}  // namespace hueloom::test
