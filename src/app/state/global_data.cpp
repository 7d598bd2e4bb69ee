/*
 * Gives typed access to the player's stored state, mostly as pairs of functions that pass one key
 * to GamePrefs. Dates go through GetDate and SetDate, which keep them as text. The register date
 * has more to it: it may be stored in either of two formats, is converted when the older one is
 * read, and is then held in memory. The sync timestamp and the launch slogan bypass GamePrefs and
 * use Preferences directly.
 */
#include "app/state/global_data.h"

#include "app/config/server_config_helper.h"
#include "app/data/data_helper.h"
#include "app/state/game_prefs.h"
#include "engine/codec/number_text.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/util/parse_helper.h"
#include "rewards/offer/pop_reward_proxy.h"

namespace hueloom {
namespace {

// These names identify data already on players' devices. Changing one makes the stored value
// unreachable, and its getter falls back to the default.
constexpr const char* kActiveDayCount = "active_day_count";
constexpr const char* kRetentionDayCount = "retention_day_count";
constexpr const char* kAppLaunchDailyCount = "_AppLaunchDailyCount";
constexpr const char* kActiveDateCount = "active_date_count";
constexpr const char* kUserGroupId = "__LocalGroupId";
constexpr const char* kIsTriggerInstallTime = "sdk_trigger_installT";
constexpr const char* kHideDebugFlag = "hide_debug_flag";
constexpr const char* kHasAlreadyReplyQuestionnaire = "_hasAlreadyReplyQuestionnaire";
constexpr const char* kInstallGameVersion = "InstallGameVersion";
constexpr const char* kLastLoginGameVersion = "last_Login_GameVersion";
constexpr const char* kLastUpdateGameVersion = "last_Update_GameVersion";
constexpr const char* kUserGroupIdSource = "__UserGroupIdSource";
constexpr const char* kChoosingGameMusicName = "_ChoosingGameMusicName";
constexpr const char* kLastLoginDateTime = "last_login_time";
constexpr const char* kLastLoginDateTimeCache = "last_login_time_cache";
constexpr const char* kRegisterDate = "user_register_date";
// Tells the two formats of user_register_date apart: set, the text is a date; unset, it is a tick
// count.
constexpr const char* kRegisterDateIsText = "user_register_date_newType";
// These two are kept in the engine's preferences, not in the native store.
constexpr const char* kLastDataSyncTimestamp = "_LastDataSyncTimestamp";
constexpr const char* kLaunchSlogan = "_LanchSloganPlayerPrefsKeys";

// Held in memory only, so each process starts with no guide running.
bool isOnGuide = false;
// Filled by the first successful read or by SetRegisterDateTime. An empty value does not count as
// cached, so while no date is known each query goes back to the store.
std::optional<DateTime> cachedRegisterDate;

// The fallback is the present moment, so a caller cannot tell a missing or unreadable date from
// one stored today.
DateTime GetDate(const char* key) {
  return ParseHelper::ParseStringToDateTime(GamePrefs::GetString(key), DateTime::Now());
}

void SetDate(const char* key, DateTime date) {
  GamePrefs::SetString(key, ParseHelper::ParseDateTimeToString(date));
}

// Reads the stored text in the format its mark names. An absent or unreadable date gives nothing,
// and an old tick count that converts is stored again as text, so later processes take the first
// branch.
std::optional<DateTime> ReadRegisterDate() {
  const std::string text = GamePrefs::GetString(kRegisterDate);
  // Not an error even when the mark is set: a platform without a native store keeps no strings.
  if (text.empty()) return std::nullopt;

  if (GamePrefs::GetBool(kRegisterDateIsText)) {
    // The parser reports failure only by returning the fallback, so MinValue stands for "not
    // parsed". No real registration falls on that date, whereas Now would look like a valid
    // answer.
    const DateTime date = ParseHelper::ParseStringToDateTime(text, DateTime::MinValue());
    if (date != DateTime::MinValue()) return date;
    Log::Error("TryGetRegisterDateTime 新的解析方式获取失败, str = {}", text);
    return std::nullopt;
  }

  // Early versions stored the date as ticks.
  const std::optional<int64_t> ticks = ParseNumber<int64_t>(text);
  // Text that is no integer ends here without a log entry; the error below is for a number that
  // DateTime cannot represent.
  if (!ticks) return std::nullopt;
  const std::optional<DateTime> date = DateTime::FromTicks(*ticks);
  if (date) {
    // Writes the date back as text and sets the mark. Without this, the old format would have to
    // be converted again in each process.
    GlobalData::SetRegisterDateTime(*date);
  } else {
    Log::Error("TryGetRegisterDateTime 旧的解析方式获取失败, ticks = {}, error = out of range", text);
  }
  return date;
}

}  // namespace

bool GlobalData::OnGuide() {
  return isOnGuide;
}

void GlobalData::SetOnGuide(bool onGuide) {
  isOnGuide = onGuide;
  // The timer is reset on each call with false, even if no guide was running.
  if (!onGuide) PopRewardProxy::Instance()->ResetTimer();
}

int GlobalData::activeDayCount() {
  return GamePrefs::GetInt(kActiveDayCount);
}

void GlobalData::SetActiveDayCount(int count) {
  GamePrefs::SetInt(kActiveDayCount, count);
}

int GlobalData::retentionDayCount() {
  return GamePrefs::GetInt(kRetentionDayCount);
}

void GlobalData::SetRetentionDayCount(int count) {
  GamePrefs::SetInt(kRetentionDayCount, count);
}

// Reads 0 until a count is stored, so isDailyFirstEnter is false before the launch has been
// counted and true only while the count is exactly 1.
int GlobalData::appLaunchDailyCount() {
  return GamePrefs::GetInt(kAppLaunchDailyCount);
}

void GlobalData::SetAppLaunchDailyCount(int count) {
  GamePrefs::SetInt(kAppLaunchDailyCount, count);
}

int GlobalData::activeDateCount() {
  return GamePrefs::GetInt(kActiveDateCount);
}

void GlobalData::SetActiveDateCount(int count) {
  GamePrefs::SetInt(kActiveDateCount, count);
}

int GlobalData::UserGroupId() {
  // The default has to be given here, because GetInt's own default of 0 is a valid group.
  return GamePrefs::GetInt(kUserGroupId, -1);
}

void GlobalData::SetUserGroupId(int id) {
  GamePrefs::SetInt(kUserGroupId, id);
}

bool GlobalData::IsTriggerInstallTime() {
  return GamePrefs::GetBool(kIsTriggerInstallTime);
}

void GlobalData::SetIsTriggerInstallTime(bool reported) {
  GamePrefs::SetBool(kIsTriggerInstallTime, reported);
}

bool GlobalData::HideDebugFlag() {
  // Unlike the other flags here, this one reads true until something is stored.
  return GamePrefs::GetBool(kHideDebugFlag, true);
}

void GlobalData::SetHideDebugFlag(bool hide) {
  GamePrefs::SetBool(kHideDebugFlag, hide);
}

bool GlobalData::hasAlreadyReplyQuestionnaire() {
  return GamePrefs::GetBool(kHasAlreadyReplyQuestionnaire);
}

void GlobalData::SetHasAlreadyReplyQuestionnaire(bool replied) {
  GamePrefs::SetBool(kHasAlreadyReplyQuestionnaire, replied);
}

std::string GlobalData::InstallGameVersion() {
  return GamePrefs::GetString(kInstallGameVersion);
}

void GlobalData::SetInstallGameVersion(const std::string& version) {
  GamePrefs::SetString(kInstallGameVersion, version);
}

std::string GlobalData::lastLoginGameVersion() {
  return GamePrefs::GetString(kLastLoginGameVersion);
}

void GlobalData::SetLastLoginGameVersion(const std::string& version) {
  GamePrefs::SetString(kLastLoginGameVersion, version);
}

std::string GlobalData::lastUpdateGameVersion() {
  return GamePrefs::GetString(kLastUpdateGameVersion);
}

void GlobalData::SetLastUpdateGameVersion(const std::string& version) {
  GamePrefs::SetString(kLastUpdateGameVersion, version);
}

std::string GlobalData::UserGroupIdSource() {
  return GamePrefs::GetString(kUserGroupIdSource);
}

void GlobalData::SetUserGroupIdSource(const std::string& source) {
  GamePrefs::SetString(kUserGroupIdSource, source);
}

std::string GlobalData::choosingGameMusicName() {
  return GamePrefs::GetString(kChoosingGameMusicName);
}

void GlobalData::SetChoosingGameMusicName(const std::string& name) {
  GamePrefs::SetString(kChoosingGameMusicName, name);
}

DateTime GlobalData::lastLoginDateTime() {
  return GetDate(kLastLoginDateTime);
}

void GlobalData::SetLastLoginDateTime(DateTime date) {
  SetDate(kLastLoginDateTime, date);
}

DateTime GlobalData::lastLoginDateTimeCache() {
  return GetDate(kLastLoginDateTimeCache);
}

void GlobalData::SetLastLoginDateTimeCache(DateTime date) {
  SetDate(kLastLoginDateTimeCache, date);
}

// The store is read only while the cache is empty. A write to the register date that bypasses
// SetRegisterDateTime would therefore go unnoticed for the rest of the run once a date is cached.
std::optional<DateTime> GlobalData::TryGetRegisterDateTime() {
  if (!cachedRegisterDate) cachedRegisterDate = ReadRegisterDate();
  return cachedRegisterDate;
}

void GlobalData::SetRegisterDateTime(DateTime date) {
  SetDate(kRegisterDate, date);
  // The mark must accompany the text: without it, ReadRegisterDate would take the date for a tick
  // count and find nothing.
  GamePrefs::SetBool(kRegisterDateIsText, true);
  // The time of day is dropped because the stored text keeps only the day.
  cachedRegisterDate = date.date();
}

// Keep to Preferences for this key. GamePrefs::GetString would take the value for a leftover of an
// older installation, move it to the native store and delete it here, and this getter would then
// find nothing. The same holds for the slogan.
std::string GlobalData::LastDataSyncTimestamp() {
  return Preferences::GetString(kLastDataSyncTimestamp);
}

void GlobalData::SetLastDataSyncTimestamp(const std::string& timestamp) {
  Preferences::SetString(kLastDataSyncTimestamp, timestamp);
}

std::string GlobalData::GetLanchSlogan() {
  const std::string slogan = Preferences::GetString(kLaunchSlogan);
  // An empty text counts as none, so the default covers both a first launch and a stored slogan
  // that came out empty.
  return slogan.empty() ? ServerConfigHelper::kDefaultSlogan : slogan;
}

// MainListener ties this to the event that follows the loading of the language config, since the
// lookup needs those texts.
void GlobalData::UpdateLanchSlogan() {
  Preferences::SetString(kLaunchSlogan,
                         DataHelper::GetLocalizationText(ServerConfigHelper::GetSloganConfig()));
}

}  // namespace hueloom
