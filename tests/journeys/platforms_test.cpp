/*
 * Plays from a first launch to a finished puzzle on each platform, then checks that the analytics
 * events, where the platform is a mobile one, came in the expected order.
 */
#include <algorithm>

#include "app/data/data_helper.h"
#include "journeys/play_journey.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

class EveryPlatform : public testing::TestWithParam<RuntimePlatform> {};

TEST_P(EveryPlatform, LeadsFromTheFirstLaunchToAFinishedPuzzle) {
  const ScriptedNative native;
  Driver game({.platform = GetParam()});
  game.Run("place all");
  UntilWindow(kFinishView);
  TapNode("continue_btn");
  UntilGallery();
  EXPECT_EQ(DataHelper::GetAllFinishPicCount(), 1);
  // The desktop run ends here, with no check of its events.
  if (GetParam() == RuntimePlatform::Desktop) return;

  const std::vector<std::string> events = native.Analytics();
  // The search for each action goes on from the event found for the one before, so other events
  // may lie between, but an action that came too early is not found.
  auto next = events.begin();
  for (const char* action :
       {"first_open", "app_launch", "first_open_success", "app_launch_success", "click", "load_puzzle",
        "enter", "load_puzzle_success", "start", "finish", "guided_puzzle_finish", "get_achievement"}) {
    // The closing quote is part of the text, so "first_open" does not match "first_open_success".
    const std::string field = std::string(R"("e_action":")") + action + '"';
    next = std::find_if(next, events.end(),
                        [&](const std::string& event) { return event.find(field) != event.npos; });
    ASSERT_NE(next, events.end()) << action << " is missing or out of order";
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, EveryPlatform,
                         testing::Values(RuntimePlatform::Android, RuntimePlatform::Ios,
                                         RuntimePlatform::Desktop));

}  // namespace
}  // namespace hueloom::test
