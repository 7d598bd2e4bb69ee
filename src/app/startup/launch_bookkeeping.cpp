// What GameManager notes about the player at each launch: days, versions and the A/B group.

#include <algorithm>

#include "app/startup/game_manager.h"
#include "app/state/game_prefs.h"
#include "app/state/game_version.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "net/api/net_config_data_loader.h"

namespace hueloom {
namespace {

constexpr int kGroupCount = 100;

// The counts start at 1 because this launch is itself the first day and the first launch.
// CheckActiveDay returns right after this call, so nothing is added on top.
void RegisterNewUser(DateTime now) {
  GlobalData::SetRegisterDateTime(now);
  GlobalData::SetLastLoginDateTime(now);
  GlobalData::SetLastLoginDateTimeCache(now);
  GlobalData::SetRetentionDayCount(1);
  GlobalData::SetActiveDayCount(1);
  GlobalData::SetAppLaunchDailyCount(1);
}

// Reports the registration time once, in milliseconds since the epoch. The flag is set only after
// the value has been handed over, so a missing or non-positive time leaves it open for a later
// update.
void ReportInstallTime() {
  const std::optional<DateTime> registered = GlobalData::TryGetRegisterDateTime();
  if (GlobalData::IsTriggerInstallTime() || !registered) return;
  const TimeSpan sinceEpoch = *registered - DateTime::UnixEpoch().ToLocalTime();
  const int64_t milliseconds = sinceEpoch.ticks() / TimeSpan::kTicksPerMillisecond;
  if (milliseconds <= 0) return;
  SDKManager::Instance()->SetInstallTime(milliseconds);
  GlobalData::SetIsTriggerInstallTime(true);
}

void AssignGroup(std::optional<int> serverId) {
  // Accepts 0 to 99. A server value of 100 or -1 is treated like no answer and replaced by a
  // random group. Storing -1 would keep CheckUserGroupId waiting, since it reads that as "no group
  // yet".
  const bool isValid = serverId && *serverId >= 0 && *serverId < kGroupCount;
  const int id = isValid ? *serverId : Random::Range(0, kGroupCount);
  GlobalData::SetUserGroupId(id);
  GlobalData::SetUserGroupIdSource(isValid ? "server" : "local");
  GamePrefs::Save();

  if (isValid) {
    Log::Warning("收到服务器GroupId: {}", id);
  } else if (serverId) {
    Log::Error("收到服务器GroupId, 但是值无效: {}", *serverId);
  } else {
    Log::Warning("没有收到服务器GroupId, 由本地随机生成: {}", id);
  }
}

}  // namespace

void GameManager::CheckActiveDay(DateTime checkTime) {
  const int activeDays = GlobalData::activeDayCount();
  GlobalData::isNewUser = activeDays == 0;
  if (GlobalData::isNewUser) return RegisterNewUser(checkTime);

  const DateTime today = checkTime.date();
  std::optional<DateTime> registered = GlobalData::TryGetRegisterDateTime();
  if (!registered) {
    // Rebuilds a missing date from the active days: with 5 recorded, it lies 4 days back, and the
    // retention count below comes to 4 + 1 = 5.
    registered = checkTime.AddDays(1 - activeDays);
    GlobalData::SetRegisterDateTime(*registered);
  }
  // The registration day counts as 1 and the next day as 2. The max keeps the count at 1 or more
  // when the clock has been set back before that day.
  GlobalData::SetRetentionDayCount(std::max((today - registered->date()).days(), 0) + 1);

  const DateTime lastLogin = GlobalData::lastLoginDateTime();
  // Dates are compared, not hours: a login at 23:50 and a launch at 00:10 fall on two active days.
  // When the clock has gone back, only the launch is counted.
  if (today > lastLogin.date()) {
    GlobalData::SetActiveDayCount(activeDays + 1);
    // Keeps the previous login before the next line overwrites it.
    GlobalData::SetLastLoginDateTimeCache(lastLogin);
    GlobalData::SetLastLoginDateTime(checkTime);
    GlobalData::isSerialLogin = lastLogin.date().AddDays(1) == today;
    // Zero, because the line after the block adds this launch and makes it 1.
    GlobalData::SetAppLaunchDailyCount(0);
  }
  GlobalData::SetAppLaunchDailyCount(GlobalData::appLaunchDailyCount() + 1);
}

void GameManager::CheckGameVersion() {
  const std::string current = SDKManager::Instance()->GetAppVersion();
  const std::string last = GlobalData::lastLoginGameVersion();
  Log::Info("当前版本号:{}", current);
  // Without a stored install version, the last version seen is the older evidence and wins over
  // the current one.
  if (GlobalData::InstallGameVersion().empty())
    GlobalData::SetInstallGameVersion(last.empty() ? current : last);

  if (!GlobalData::isNewUser) {
    Log::Info("上一个版本号:{}", last);
    if (!last.empty()) Log::Info("检测版本是否更新");
    if (GameVersion::CompareVersion(last) == VersionCompareResult::Smaller) {
      Log::Info("版本更新");
      GameVersion::isUpdatedVersion = true;
      GameVersion::m_preVersionStr = last;
      GlobalData::SetLastUpdateGameVersion(last);
      ReportInstallTime();
    }
  }
  // Comes last, so that the comparison above works against the previous launch's version.
  GlobalData::SetLastLoginGameVersion(current);
}

Routine GameManager::CheckUserGroupId() {
  // Here -1 means that no group is stored. The answer arrives in a callback, so the loop polls
  // until AssignGroup has stored one; a failed request also ends it, through the random group.
  if (GlobalData::UserGroupId() == -1) {
    NetConfigDataLoader::Instance()->RequestGroupId([](NetConfigLoadResponseType result, int id) {
      AssignGroup(result == NetConfigLoadResponseType::Success ? std::optional(id) : std::nullopt);
    });
    while (GlobalData::UserGroupId() == -1) co_await NextFrame{};
  }
  co_await NextFrame{};
}

}  // namespace hueloom
