#pragma once

#include <optional>
#include <string>

#include "framework/util/date_time.h"

namespace hueloom {

// The app-wide state of the player and of this run. The fields start afresh in every process; the functions
// read and write the settings store, where a date keeps only its day. Main thread only.
struct GlobalData {
  // This is the first run ever.
  static inline bool isNewUser = false;
  // The app is in the foreground.
  static inline bool isInApp = true;
  // All start-up data is loaded.
  static inline bool dataInitFinished = false;
  // This run opened a day that directly follows the previous active day.
  static inline bool isSerialLogin = false;
  // Fixed off: --verbose turns the whole log on.
  static constexpr bool gameLogSwitch = false;
  // From the last config-API reply; empty until there is one.
  static inline std::string CountryCode;

  // A guide is running. Its end restarts the idle timer of the wand offer.
  static bool OnGuide();
  static void SetOnGuide(bool onGuide);

  // Distinct days on which the app was opened.
  static int activeDayCount();
  static void SetActiveDayCount(int count);
  // Days since registration, plus one.
  static int retentionDayCount();
  static void SetRetentionDayCount(int count);
  static int appLaunchDailyCount();
  static void SetAppLaunchDailyCount(int count);
  static bool isDailyFirstEnter() { return appLaunchDailyCount() == 1; }
  // The debug options' shift of the date, in days.
  static int activeDateCount();
  static void SetActiveDateCount(int count);

  // The last active day, and the one before it; both are now until stored.
  static DateTime lastLoginDateTime();
  static void SetLastLoginDateTime(DateTime date);
  static DateTime lastLoginDateTimeCache();
  static void SetLastLoginDateTimeCache(DateTime date);
  // Nothing while no register date is known.
  static std::optional<DateTime> TryGetRegisterDateTime();
  static void SetRegisterDateTime(DateTime date);

  // The app version at the first install, at the previous launch, and before the last update.
  static std::string InstallGameVersion();
  static void SetInstallGameVersion(const std::string& version);
  static std::string lastLoginGameVersion();
  static void SetLastLoginGameVersion(const std::string& version);
  static std::string lastUpdateGameVersion();
  static void SetLastUpdateGameVersion(const std::string& version);
  // The install time has been reported to the native side.
  static bool IsTriggerInstallTime();
  static void SetIsTriggerInstallTime(bool reported);

  // The A/B group, 0 to 99, or -1 until assigned; its source is "local" or "server".
  static int UserGroupId();
  static void SetUserGroupId(int id);
  static std::string UserGroupIdSource();
  static void SetUserGroupIdSource(const std::string& source);

  static std::string choosingGameMusicName();
  static void SetChoosingGameMusicName(const std::string& name);
  static bool HideDebugFlag();
  static void SetHideDebugFlag(bool hide);
  static bool hasAlreadyReplyQuestionnaire();
  static void SetHasAlreadyReplyQuestionnaire(bool replied);
  static std::string LastDataSyncTimestamp();
  static void SetLastDataSyncTimestamp(const std::string& timestamp);

  // The launch screen shows before any text is loaded, so each run stores the localised slogan for the next.
  static std::string GetLanchSlogan();
  static void UpdateLanchSlogan();
};

}  // namespace hueloom
