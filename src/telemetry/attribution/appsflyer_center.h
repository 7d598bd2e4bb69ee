#pragma once

#include <optional>

#include "engine/codec/json_value.h"

namespace hueloom {

// Keeps the native side's last report of how the player was acquired, across launches. Main thread only.
struct AppsflyerCenter {
  static void Init();

  // The report's members that go with every config-API request, under their parameter names. Nothing when
  // there is no report, or it is no JSON object.
  static std::optional<JsonObject> GetDictionary();
  // Whether a report has ever named a campaign.
  static bool IsCampaignUser();
};

}  // namespace hueloom
