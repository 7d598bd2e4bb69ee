/*
 * Stores each attribution report as it arrives and derives from it the request parameters and the
 * campaign flag. Init must run first for new reports to be noticed; until one arrives, the text
 * stored by an earlier launch is used.
 */
#include "telemetry/attribution/appsflyer_center.h"

#include "app/state/game_prefs.h"
#include "bridge/sdk_manager.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

// Both keys name data already stored on players' devices, so renaming one would lose it.
constexpr char kAppsflyeBufferKey[] = "Appsflyer_buffer_key";
constexpr char kAppsflyercampaignKey[] = "appsflyer_campaign_key";
// A parameter's name is "u_" and its key in the report.
constexpr const char* kReportKeys[] = {"media_source", "adset",       "adset_id",
                                       "campaign",     "campaign_id", "af_status"};

std::string appslyerBuffer;
std::string campaignValue;

}  // namespace

void AppsflyerCenter::Init() {
  SDKManager::Instance()->onAppsflyerData.Add([](const std::string& report) {
    appslyerBuffer = report;
    GamePrefs::SetString(kAppsflyeBufferKey, report);
  });
}

std::optional<JsonObject> AppsflyerCenter::GetDictionary() {
  // This session's report wins over the stored one.
  const std::string text = appslyerBuffer.empty() ? GamePrefs::GetString(kAppsflyeBufferKey) : appslyerBuffer;
  if (text.empty()) return std::nullopt;
  const std::optional<Json> report = ParseJson(text);
  if (!report || !report->is_object()) {
    Log::Error("parse appsflyer data error");
    return std::nullopt;
  }
  JsonObject parameters;
  // A std::string, because "u_" could not be joined to a plain pointer. Keys the report lacks are
  // skipped.
  for (const std::string key : kReportKeys) {
    if (const Json* value = report->get_object().if_contains(key)) parameters["u_" + key] = *value;
  }
  return parameters;
}

bool AppsflyerCenter::IsCampaignUser() {
  if (campaignValue.empty()) campaignValue = GamePrefs::GetString(kAppsflyercampaignKey);
  if (campaignValue.empty()) {
    campaignValue = JsonText(GetDictionary().value_or(JsonObject())["u_campaign"]);
    // Once a campaign is found it is kept, so a later report without one does not change the
    // answer.
    GamePrefs::SetString(kAppsflyercampaignKey, campaignValue);
  }
  return !campaignValue.empty();
}

}  // namespace hueloom
