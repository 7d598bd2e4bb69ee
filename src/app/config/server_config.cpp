/*
 * Collects remote configuration into one map and passes its effects on to the SDK, the slogan and
 * the listeners. Each delivery is merged first, then applied, then announced. Separately, a set of
 * watched values is written at save checkpoints and read back at the next init as the previous
 * configuration.
 */
#include "app/config/server_config.h"

#include <array>

#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

constexpr const char* kSpecialConfigKey = "_SpecialConfig";

// Keys whose values the next run needs before its own delivery arrives. There are none at present.
constexpr std::array<const char*, 0> kWatchedKeys{};

std::string Find(const std::map<std::string, std::string>& values, const std::string& key) {
  const auto found = values.find(key);
  return key.empty() || found == values.end() ? std::string() : found->second;
}

}  // namespace

void ServerConfig::OnInit() {
  // Missing or unreadable saved text gives an empty map, so lookups then answer an empty text.
  m_SpecialConfig_previous = ParseJsonAs<Values>(GamePrefs::GetString(kSpecialConfigKey)).value_or(Values());
  GameResponse::Data::onSaveGameDataCheckPoint.Add(this, &ServerConfig::SaveSpecialConfig);
  GameResponse::NetLoad::onFinishLoadGroupConfig.Add(this, &ServerConfig::OnFinishLoadGroupConfig);
}

std::string ServerConfig::GetConfig(const std::string& key) const {
  return Find(m_configDic, key);
}

std::string ServerConfig::GetPreviousConfig(const std::string& key) const {
  return Find(m_SpecialConfig_previous, key);
}

void ServerConfig::OnFinishLoadGroupConfig(const FinishLoadGroupConfigArgs& args) {
  if (!args.globalConfig) return;
  // Newer values win and keys missing from a delivery stay: {a:1, b:2} followed by {b:3} leaves a
  // at 1 and b at 3.
  for (const auto& [key, value] : *args.globalConfig) m_configDic[key] = value;
  m_isReceivedConfig = true;

  // An absent or unreadable value counts as 0 and sets the flag to true, while "1" sets it to
  // false.
  SDKManager::Instance()->SetB2BFlag(ParseHelper::TryParseInt(GetConfig("max_b2b_switch"), 0) == 0);
  GlobalData::UpdateLanchSlogan();
  GameResponse::Common::onRefreshNetGlobalConfig.Raise({});
}

void ServerConfig::SaveSpecialConfig() const {
  // Without a delivery in this run, saving would replace the values kept from an earlier run with
  // nothing.
  if (!m_isReceivedConfig) return;
  Values current;
  for (const char* key : kWatchedKeys) {
    if (std::string value = GetConfig(key); !value.empty()) current[key] = std::move(value);
  }
  GamePrefs::SetString(kSpecialConfigKey, ToJsonText(current));
}

}  // namespace hueloom
