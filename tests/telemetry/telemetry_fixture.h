#pragma once

#include <gmock/gmock.h>

#include "app/config/server_config.h"
#include "app/events/game_response.h"
#include "app/startup/data_manager.h"
#include "app/startup/game_system.h"
#include "framework/util/zorv_tools.h"
#include "support/scripted_native.h"
#include "telemetry/liquidity/liquidity_statistics_proxy.h"
#include "telemetry/statistics/statistics_proxy.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom::test {

// One launch of the managers that telemetry leans on, without the rest of the game.
struct TelemetryRun : TestPhone {
  explicit TelemetryRun(RuntimePlatform platform = RuntimePlatform::Android) : TestPhone(platform) {
    ZorvTools::Init();
    GameSystem::Instance();
    ServerConfig::Instance();
  }

  static StatisticsProxy& statistics() { return *DataManager::Instance()->statisticsProxy(); }
  static LiquidityStatisticsProxy& liquidity() {
    return *DataManager::Instance()->liquidityStatisticsProxy();
  }

  static void DeliverConfig(std::map<std::string, std::string> values) {
    GameResponse::NetLoad::onFinishLoadGroupConfig.Raise({std::move(values)});
  }

  // What has been sent since the last call, without the day information of a player who has none yet.
  std::vector<std::string> Take(std::string_view prefix = {}) {
    constexpr std::string_view kNoDays = R"("e_retention_days":0,"e_play_days":0,"e_group_number":-1})";
    std::vector<std::string> lines = native.Analytics(prefix);
    native.ClearCalls();
    for (std::string& line : lines) {
      if (line.ends_with(kNoDays)) line.replace(line.size() - kNoDays.size() - 1, line.npos, "");
      std::erase(line, '{');
      std::erase(line, '}');
      if (line.ends_with(' ')) line.pop_back();
    }
    return lines;
  }
};

}  // namespace hueloom::test
