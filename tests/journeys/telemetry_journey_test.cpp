/*
 * Checks which analytics lines reach the scripted native layer while a player opens, leaves and
 * finishes pictures, and when errors are logged. The first test spans two launches: the earlier
 * one runs in its own process, and the later one must send only what is new.
 */
#include <gmock/gmock.h>

#include "engine/codec/json_value.h"
#include "journeys/play_journey.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

using testing::ElementsAre;

const std::string kWhale = "jig_moon_whale";

// "step scene" for each funnel event of the picture.
std::vector<std::string> StepsOf(const ScriptedNative& native, const std::string& picture) {
  std::vector<std::string> steps;
  for (const std::string& line : native.Analytics("act_jigsaw_funnel")) {
    // The JSON starts at the first brace, after the event's name. Events of other pictures are
    // dropped below.
    const JsonObject event = ParseJson(line.substr(line.find('{'))).value().as_object();
    if (JsonText(event.at("e_object")) != picture) continue;
    steps.push_back(JsonText(event.at("e_action")) + " " + JsonText(event.at("e_scenes")));
  }
  return steps;
}

void LeaveThePuzzle() {
  Back();
  UntilGallery();
}

TEST(TelemetryJourney, APicturesStepsAndMilestonesGoOutOnceOverTwoLaunches) {
  InFreshProcess([] {
    ScriptedNative native;
    PlayJourney game;
    game.Run("place all");
    UntilWindow(kFinishView);
    TapNode("continue_btn");
    UntilGallery();
    EXPECT_THAT(native.Analytics("ua_"), ElementsAre(testing::StartsWith("ua_co_si_24_1 ")));

    TapPicture(kWhale);
    UntilPlayable();
    LeaveThePuzzle();
    TapPicture(kWhale);
    PlacePiece();
    LeaveThePuzzle();
    // Two visits give one "show", "click" and "enter". Leaving with no piece placed is "quit";
    // leaving after the first piece, which sent "start", is "unfinish".
    EXPECT_THAT(StepsOf(native, kWhale), ElementsAre("show home", "click home", "enter home", "quit home",
                                                     "start home", "unfinish home"));
  });

  ScriptedNative native;
  PlayJourney game;
  UntilGallery();
  TapPicture(kWhale);
  UntilWindow(kDetailView);
  TapNode("color_btn");
  game.Run("place all");
  UntilWindow(kFinishView);
  // This recorder is new, so it holds the second launch alone: steps sent before the restart are
  // not repeated.
  EXPECT_THAT(StepsOf(native, kWhale), ElementsAre("finish home"));
  // A second finished picture does not send the milestone of the first again.
  EXPECT_THAT(native.Analytics("ua_"), testing::IsEmpty());
}

TEST(TelemetryJourney, OnIosALoggedErrorReachesTheNativeLayer) {
  ScriptedNative native;
  Driver game({.offline = true, .platform = RuntimePlatform::Ios});
  UntilWindow(kPlayView);
  Log::Error("twice");
  Log::Error("twice");
  // Errors are gathered before sending, so two equal ones leave as a single event with a count of
  // 2.
  RunSeconds(7);
  EXPECT_THAT(native.Analytics("act_error"), ElementsAre(testing::EndsWith(R"("e_count":2})")));
}

}  // namespace
}  // namespace hueloom::test
