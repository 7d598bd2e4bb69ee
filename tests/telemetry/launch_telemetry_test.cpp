/*
 * Starts the whole game through the driver on a scripted native side and checks what start-up,
 * pause, resume and a second launch report, and which push schedule is handed over. What a launch
 * saves outlives its process, so a first launch can run in a fresh process and the test's own
 * process then plays the next one. Each launch waits for its data before anything is checked.
 */
#include <gmock/gmock.h>

#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "engine/storage/files.h"
#include "support/driver.h"
#include "support/scripted_native.h"

namespace hueloom {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

Options Offline() {
  Options options;
  options.offline = true;
  return options;
}

void WaitForTheData() {
  // ASSERT_TRUE needs a function returning void. On a timeout it records the failure and leaves
  // this helper, not the test that called it.
  ASSERT_TRUE(test::RunUntil([] { return GlobalData::dataInitFinished; }));
}

double SessionSeconds(const test::ScriptedNative& native) {
  // Takes the first such line, "u_total_session_time=2.03" giving 2.03. at() throws if none was
  // sent, which ends the test.
  const std::string line = native.Analytics("u_total_session_time").at(0);
  return std::stod(line.substr(line.find('=') + 1));
}

TEST(LaunchTelemetry, AFirstLaunchAPauseAndTheLaunchAfter) {
  test::InFreshProcess([] {
    test::ScriptedNative native;
    test::Driver game(Offline());
    WaitForTheData();
    // The order is part of the check. Lines with values that vary between runs are compared by
    // their beginning alone.
    EXPECT_THAT(
        native.Analytics(),
        ElementsAre(
            StartsWith(R"(act_first_open {"e_action":"first_open","e_retention_days":1,"e_play_days":1,)"),
            StartsWith(
                R"(act_app_launch {"e_action":"app_launch","e_status":"1","e_source":"other","e_amount":)"),
            "u_total_completed_puzzle_count=0", "u_notification_state=off", StartsWith("u_total_wand_count="),
            "u_status_sound_effect=on", "u_status_vibration=on", "u_status_show_numbers=on",
            "u_status_long_press=off",
            // The views, which open the guided puzzle, hear of the data before start-up goes on.
            StartsWith(R"(act_jigsaw_funnel {"e_action":"click",)"), StartsWith("act_load_puzzle "),
            StartsWith("act_category_funnel "), "u_install_platform=brindlewerk",
            "u_group_number=" + std::to_string(GlobalData::UserGroupId())));

    test::RunSeconds(2);
    // Drops the start-up lines, so that the list below holds what pausing and resuming sent.
    native.ClearCalls();
    game.Run("pause");
    test::RunSeconds(5);
    game.Run("resume");
    EXPECT_THAT(native.Analytics("u_"),
                ElementsAre(StartsWith("u_total_session_time="), StartsWith("u_rewarded_ad_wand_left=")));
    // The 5 seconds spent paused are not in the total.
    EXPECT_NEAR(SessionSeconds(native), 2, 0.1);
    // Brings the saved total to 2 + 1 = 3 seconds, which the second launch reports below.
    test::RunSeconds(1);
  });

  test::ScriptedNative native;
  test::Driver game(Offline());
  WaitForTheData();
  EXPECT_THAT(native.Analytics("act_first_open"), testing::IsEmpty());
  game.Run("pause");
  EXPECT_NEAR(SessionSeconds(native), 3, 0.2) << "closing the window saved the total";
  // The log still begins with the first launch's event, so the second launch added to the file and
  // did not replace it.
  EXPECT_THAT(ReadTextFile(Application::dataDir() / "native-log.jsonl").value(),
              StartsWith(R"({"call":"SendAnalyticsEvent","args":["act_first_open",)"));
}

TEST(LaunchTelemetry, TheServersScheduleAndRetentionAnswerArrive) {
  Options options;
  options.settingsFile = test::TempDir() / "settings.json";
  // The settings must be on disk before the driver is built with them.
  WriteFileSafely(options.settingsFile,
                  AsBytes(R"({"server":{"remoteConfig":{"notification":"|19,Settings,Play"}}})"));
  test::ScriptedNative native;
  test::Driver game(options);
  WaitForTheData();
  test::RunSeconds(1);

  // The empty part before the bar gives no entry; "19,Settings,Play" after it becomes the one for
  // day 1 at 19 hours.
  ASSERT_EQ(native.CallsOf("OpenPush").size(), 1u);
  EXPECT_EQ(native.CallsOf("OpenPush")[0].ToString(),
            R"(OpenPush("[{"Day":1,"Hour":19,"Title":"Settings","Content":"Play"}]"))");
  EXPECT_EQ(GamePrefs::GetString("ML_RETENTION"), "waiting");
}

}  // namespace
}  // namespace hueloom
