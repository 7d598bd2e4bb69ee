/*
 * Checks the small values the app keeps between launches: preferences, dates, versions and launch
 * counters. GamePrefs keeps strings in the phone's native store and numbers in the engine's
 * preferences, and moves strings of old installations across when they are read. GlobalData and
 * GameVersion hold what GameManager works out at launch from the stored values and the present
 * time or version. The tests therefore prepare the stored state first, then run the check, then
 * read both sides.
 */
#include <thread>

#include "app/startup/game_manager.h"
#include "app/state/game_prefs.h"
#include "app/state/game_version.h"
#include "app/state/global_data.h"
#include "engine/storage/preferences.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

class AppState : public testing::Test {
 protected:
  TestPhone phone;
};

TEST_F(AppState, OnlyOneCountsAsTrueAndWorkersCannotWrite) {
  GamePrefs::SetInt("flag", 2);
  // The default of true is for a missing key only. A stored 2 is there, and being other than 1 it
  // reads as false.
  EXPECT_FALSE(GamePrefs::GetBool("flag", true));

  // Joining first makes sure that the attempt is over before the value is read. The write is
  // dropped, so 2 remains.
  std::thread([] { GamePrefs::SetInt("flag", 1); }).join();
  EXPECT_EQ(GamePrefs::GetInt("flag"), 2);
}

TEST_F(AppState, AnOldInstallationsStringMovesToTheNativeStore) {
  Preferences::SetString("name", "old");
  EXPECT_EQ(GamePrefs::GetString("name", "none"), "old");
  EXPECT_FALSE(Preferences::HasKey("name"));
  // The old key is gone by now, so this second read can only be served by the native store.
  EXPECT_EQ(GamePrefs::GetString("name", "none"), "old");
}

TEST_F(AppState, AnOldStringStaysWhileTheNativeStoreDoesNotTakeIt) {
  Preferences::SetString("name", "old");
  // With no answer the native side has not confirmed the string, so the old copy must be kept.
  // Reading twice shows that the first read did not remove it.
  phone.native.Answer("SetString", {});
  EXPECT_EQ(GamePrefs::GetString("name"), "old");
  EXPECT_EQ(GamePrefs::GetString("name"), "old");
}

TEST_F(AppState, ARegisterDateInTicksIsRewrittenAsText) {
  const DateTime registered(2024, 3, 7, 18, 30);
  GamePrefs::SetString("user_register_date", std::to_string(registered.ticks()));
  // The read that converts still returns the time of 18:30. The text it leaves behind has the day
  // alone, without leading zeros.
  EXPECT_EQ(GlobalData::TryGetRegisterDateTime(), registered);
  EXPECT_EQ(GamePrefs::GetString("user_register_date"), "2024-3-7");

  GlobalData::SetRegisterDateTime({2023, 1, 2});
  EXPECT_EQ(GlobalData::TryGetRegisterDateTime(), DateTime(2023, 1, 2));
}

TEST_F(AppState, VersionsCompareByNumber) {
  using enum VersionCompareResult;
  // The result says how the argument stands to 2.9.5. By number 2.10.1 is bigger, though as text
  // it would sort lower. A fourth number is ignored, a part that is no number ranks below 9, and
  // fewer than three parts are an error.
  GameVersion::m_CurrentVersionNumbers = {2, 9, 5};
  const std::pair<const char*, VersionCompareResult> cases[] = {
      {"2.10.1", Bigger}, {"2.9.4", Smaller}, {"2.9.5.9", Equal},
      {"2.x.9", Smaller}, {"2.9", Error},     {"", Error},
  };
  for (const auto& [version, result] : cases)
    EXPECT_EQ(GameVersion::CompareVersion(version), result) << version;
}

TEST_F(AppState, LaunchesAndDaysAreCounted) {
  // Each row builds on the state left by those before it, so their order matters. Retention counts
  // calendar days from the first run, which is day 1: 4 February is five days after 30 January and
  // gives 6, though only three days were active. With the clock set back the launch still adds to
  // the daily count, and no new active day is counted.
  const struct {
    DateTime time;
    bool isNew;
    int activeDays, retentionDays, launchesToday;
    bool isSerial;
  } launches[] = {
      {{2025, 1, 30, 9}, true, 1, 1, 1, false},    // The first run.
      {{2025, 1, 30, 23}, false, 1, 1, 2, false},  // The same day.
      {{2025, 1, 31, 0}, false, 2, 2, 1, true},    // The next day.
      {{2025, 2, 4, 12}, false, 3, 6, 1, false},   // After a gap.
      {{2024, 12, 1, 12}, false, 3, 1, 2, false},  // The clock was set back.
  };
  for (const auto& launch : launches) {
    SCOPED_TRACE(launch.time.ToString());
    GameManager::CheckActiveDay(launch.time);
    EXPECT_EQ(GlobalData::isNewUser, launch.isNew);
    EXPECT_EQ(GlobalData::activeDayCount(), launch.activeDays);
    EXPECT_EQ(GlobalData::retentionDayCount(), launch.retentionDays);
    EXPECT_EQ(GlobalData::appLaunchDailyCount(), launch.launchesToday);
    EXPECT_EQ(GlobalData::isSerialLogin, launch.isSerial);
  }
  // This is the login before that of 4 February, cut to midnight. The day of the clock set back
  // does not appear here.
  EXPECT_EQ(GlobalData::lastLoginDateTimeCache(), DateTime(2025, 1, 31));
}

TEST_F(AppState, AnUpdateIsNotedOnce) {
  // The answer must be in place before GameVersion::Init, so that 1.3.0 is the current version
  // when the check runs.
  phone.native.Answer("GetAppVersion", std::string("1.3.0"));
  GlobalData::SetRegisterDateTime({2024, 3, 7});
  GlobalData::SetLastLoginGameVersion("1.2.3");
  GameVersion::Init();

  GameManager::CheckGameVersion();
  // The flag is read and cleared in one step, so that the second check below can show it does not
  // set it again.
  EXPECT_TRUE(std::exchange(GameVersion::isUpdatedVersion, false));
  EXPECT_EQ(GlobalData::InstallGameVersion(), "1.2.3");

  GameManager::CheckGameVersion();
  EXPECT_FALSE(GameVersion::isUpdatedVersion);
  // The second check must not overwrite the version updated from with 1.3.0, the version it now
  // finds as the last login's.
  EXPECT_EQ(GlobalData::lastUpdateGameVersion(), "1.2.3");
  EXPECT_EQ(GlobalData::lastLoginGameVersion(), "1.3.0");
  EXPECT_EQ(phone.native.CallsOf("SetInstallTime").size(), 1u);
}

}  // namespace
}  // namespace hueloom::test
