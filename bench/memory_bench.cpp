#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "app/data/data_helper.h"
#include "app/state/game_prefs.h"
#include "engine/audio/audio_device.h"
#include "net/catalogue/net_data_helper.h"
#include "support/puzzle_player.h"
#include "support/resident_memory.h"
#include "support/returning_player.h"
#include "views/gallery/new_gallery_window.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom::test {
namespace {

// The music plays as in the game, through SDL's dummy driver, so that its samples count.
void PlayMusic() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Voice::OpenOnSteppedClock();
}

// First launch, guided puzzle, finish, gallery, with every frame drawn.
void WholeJourney(benchmark::State& state) {
  PlayMusic();
  for (auto _ : state) {
    Driver game({}, true);
    for (const char* command : {"place all", "until Panel_SpecialJigsawFinishView", "tap continue_btn"})
      game.Run(command);
    ClaimReward();
    for (int fling = 0; fling < 5; ++fling) game.Run("drag 324 900 324 300 0.2");
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(WholeJourney)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// From the gallery into the largest built-in puzzle, and three pieces placed, with every frame drawn.
void BoardAtRest(benchmark::State& state) {
  PlayMusic();
  for (auto _ : state) {
    const ReturningPlayer player({}, true);
    JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLevelClick.Raise(
        {DataHelper::GetGenericPicData("jig_peacock"),
         std::make_shared<SpecialJigsawGameCustomData>(NewGalleryWindow::m_instance)});
    PlacePieces(3);
    RunSeconds(2);
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
  }
}
BENCHMARK(BoardAtRest)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void OpenAndLeave(benchmark::State& state) {
  const ReturningPlayer player;
  const std::vector<std::string> pictures = *NetDataHelper::GetNetPictureList(0);
  double afterFifth = 0;
  int opened = 0;
  for (auto _ : state) {
    // Five in turn, so that the 5th and the 50th are the same puzzle.
    JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLevelClick.Raise(
        {DataHelper::GetGenericPicData(pictures.at(opened % 5)),
         std::make_shared<SpecialJigsawGameCustomData>(NewGalleryWindow::m_instance)});
    UntilPlayable();
    Shot(TempDir() / "board.png");
    Back();
    UntilWindow("Panel_GameMainView");
    RunSeconds(3);
    if (++opened == 5) afterFifth = ResidentMegabytes();
  }
  state.counters["rss_growth_mb"] = ResidentMegabytes() - afterFifth;
}
BENCHMARK(OpenAndLeave)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueloom::test
