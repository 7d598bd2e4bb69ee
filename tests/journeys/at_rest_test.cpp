#include <fstream>

#include "engine/codec/digest.h"
#include "engine/codec/image.h"
#include "engine/core/time.h"
#include "engine/render/render_loop.h"
#include "engine/storage/files.h"
#include "journeys/play_journey.h"
#include "support/returning_player.h"
#include "support/sandbox.h"

namespace hueloom::test {
namespace {

// A journey of driver commands at the size the coordinates are for. `film N` lets N tenths of a second pass
// and looks at the screen after each.
struct Journey {
  const char* name;
  bool returning;  // From the gallery of a player past the guide, rather than a first launch.
  std::vector<std::string> steps;
};

const Journey kJourneys[] = {
    {"TheFirstLaunchThroughTheGuideAndItsFinish",
     false,
     {"film 40", "place 1", "film 8", "place 1", "film 8", "place all",
      "until Panel_SpecialJigsawFinishView 10", "film 40", "tap Panel_SpecialJigsawFinishView/continue_btn",
      "film 40"}},
    {"TheGalleryFlungDraggedAndWheeled",
     true,
     {"film 5", "drag 243 700 243 250 0.12", "film 20", "drag 243 250 243 750 0.12", "film 20",
      "wheel 243 500 -6", "film 10", "wheel 243 500 6", "film 10", "drag 243 600 243 500 0.3", "film 10",
      "tap 45 45", "film 15", "back", "film 15", "tap 364 830", "film 15", "tap 121 830", "film 15"}},
    {"ABoardWithPiecesPlacedAWandAndTheWayBack",
     true,
     {"tap 360 262", "until Panel_SpecialJigsawGameView 20", "film 15", "place 3", "film 8",
      "tap magicPropComp/btn", "film 40", "drag 100 790 240 400 0.4", "film 10", "drag 240 790 100 790 0.2",
      "film 10", "back", "film 30"}},
    {"TheQuitTipCountsDownAfterTheSurveyIsAnswered",
     true,
     {"back", "film 10", "tap btn_questionnaire", "pause", "resume", "film 10",
      "tap Panel_ThankYou/btn_close", "film 10", "back", "film 40"}},
};

// What differs between two runs without anything moving wrongly: the gallery's countdown, which turns its
// second up to a tenth of a second after the clock's sample by a timer of frames' time, and so at rest in the
// sample's frame; and the settings' install id, new in each data folder. Their rows are not looked at.
void HideWhatDiffersBetweenRuns(Bitmap& screen) {
  for (const char* path : {"countDownComp", "btn_fpidCopy0"}) {
    const RectTransform* const node = FindNode(path);
    if (!node) continue;
    const Rect rect = WindowRect(node);
    const int top = std::clamp(FloorToInt(rect.y), 0, screen.height);
    const int bottom = std::clamp(CeilToInt(rect.yMax()), top, screen.height);
    std::fill(screen.At(0, top), screen.At(0, bottom), 0);
  }
}

// The digest of the screen at each look; each shot too, in the folder `shots` unless it is empty.
std::vector<std::string> Play(const Journey& journey, const std::string& wait, const std::string& shots) {
  std::vector<std::string> looks;
  Time::SetUnixMilliseconds(1'800'000'000'000);
  const Options options{
      .dataDir = TempDir() / "data" / wait, .offline = true, .size = Vec2i(486, 864), .language = "English"};
  std::optional<ReturningPlayer> returning;
  std::optional<PlayJourney> first;
  Driver& game = journey.returning ? returning.emplace(options).driver : first.emplace(options);
  for (const std::string& step : journey.steps) {
    if (!step.starts_with("film ")) {
      game.Run(step);
      continue;
    }
    for (int tenth = std::stoi(step.substr(5)); tenth > 0; --tenth) {
      game.Run(wait + " 0.1");
      Bitmap screen = RenderLoop::Screenshot();
      HideWhatDiffersBetweenRuns(screen);
      looks.push_back(Md5Hex(screen.pixels));
      if (!shots.empty())
        WriteFileSafely(fmt::format("{}/{}-{}-{:03}.png", shots, journey.name, wait, looks.size()),
                        EncodePng(screen));
    }
  }
  return looks;
}

class AtRest : public testing::TestWithParam<Journey> {};

// What moves asks for its frames: played as a window's sleeping loop plays it, each screen is the one that
// running every frame shows. A screen that moved without asking stands still until something else brings a
// frame, and differs here.
TEST_P(AtRest, EachScreenIsTheOneThatEveryFrameShows) {
  const char* folder = std::getenv("HUELOOM_SHOTS");
  const auto play = [&](const std::string& wait) {
    const std::filesystem::path file = TempDir() / (std::string(GetParam().name) + "-" + wait);
    InFreshProcess([&] {
      std::ofstream out(file);
      for (const std::string& look : Play(GetParam(), wait, folder ? folder : "")) out << look << '\n';
    });
    std::vector<std::string> looks;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) looks.push_back(line);
    return looks;
  };
  const std::vector<std::string> everyFrame = play("wait");
  const std::vector<std::string> atRest = play("rest");
  ASSERT_FALSE(everyFrame.empty());
  ASSERT_EQ(atRest.size(), everyFrame.size());
  for (size_t look = 0; look < atRest.size(); ++look) {
    ASSERT_EQ(atRest[look], everyFrame[look]) << "look " << look + 1 << " of " << atRest.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Journeys, AtRest, testing::ValuesIn(kJourneys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hueloom::test
