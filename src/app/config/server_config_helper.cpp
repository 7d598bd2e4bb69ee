/*
 * Gives each remote setting a typed getter with its own fallback, reading through ServerConfig on
 * every call. Results can therefore change within a run when a delivery arrives. An absent key
 * comes back as an empty text, which the small helpers turn into a default or into "not variant
 * B".
 */
#include "app/config/server_config_helper.h"

#include <algorithm>

#include "app/config/server_config.h"
#include "engine/codec/number_text.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

int GetInt(const char* key, int defaultValue) {
  return ParseHelper::TryParseInt(ServerConfigHelper::GetConfig(key), defaultValue);
}

// A key delivered with an empty value gets the default too, just like an absent one.
std::string GetText(const char* key, const char* defaultValue) {
  const std::string value = ServerConfigHelper::GetConfig(key);
  return value.empty() ? defaultValue : value;
}

// The match is exact, so "b", "A" and an absent key all mean the variant is off.
bool IsVariantB(const char* key) {
  return ServerConfigHelper::GetConfig(key) == "B";
}

}  // namespace

std::string ServerConfigHelper::GetConfig(const std::string& key) {
  return ServerConfig::Instance()->GetConfig(key);
}

bool ServerConfigHelper::ContainKey(const std::string& key) {
  return ServerConfig::Instance()->ContainKey(key);
}

std::string ServerConfigHelper::GetPicClassConfig() {
  return GetConfig("set_func_category_list");
}

std::string ServerConfigHelper::GetPicClassMap() {
  return GetConfig("set_func_category_name_id");
}

std::string ServerConfigHelper::GetSloganConfig() {
  return GetText("test_func_slogan_txt", kDefaultSlogan);
}

int ServerConfigHelper::Get_set_puz_count_before_rate_show() {
  // Zero and negative counts are refused as well: "5" gives 5, while "0", "-4" or no value gives
  // 2.
  const int count = GetInt("set_puz_count_before_rate_show", 0);
  return count > 0 ? count : 2;
}

int ServerConfigHelper::GetShowNumGuideConfig() {
  return GetInt("set_puz_count_hidenum_guide_show", 0);
}

GameViewHidePuzzleType ServerConfigHelper::GetGameViewHidePuzzleType() {
  return IsVariantB("test_func_unhide_puzzle_palette") ? GameViewHidePuzzleType::likePaint
                                                       : GameViewHidePuzzleType::normal;
}

bool ServerConfigHelper::GetShowNumInitailStatus() {
  // On by default: only the exact text "off" turns it off, and an absent key leaves it on.
  return GetConfig("set_show_num_initail") != "off";
}

bool ServerConfigHelper::GetLong_Press_PieceAbTest() {
  return IsVariantB("test_func_long_press_piece");
}

bool ServerConfigHelper::GetSettingUmpStatus() {
  return IsVariantB("func_btn_consent_reset");
}

int ServerConfigHelper::GetWandCountConfig() {
  // The default of -1 marks a missing value, so that a delivered 0 stays valid: "0" gives 0, while
  // "-5" or no value gives 3.
  const int count = GetInt("set_tool_wand_initial", -1);
  return count >= 0 ? count : 3;
}

int ServerConfigHelper::MaxAdToWand() {
  constexpr const char* kKey = "set_tool_wand_reward_get";
  // The key is checked first because GetConfig answers an empty text both for an absent key and
  // for an empty value. Absent gives 10, unreadable gives 0, "0" or "-3" is raised to 1, and "5"
  // stays 5.
  if (!ContainKey(kKey)) return 10;
  const std::optional<int> count = ParseNumber<int>(GetConfig(kKey));
  return count ? std::max(*count, 1) : 0;
}

int ServerConfigHelper::GetPopRewardLimit() {
  return GetInt("wand_pop_test", 5);
}

int ServerConfigHelper::GetOpenInterAdPicNumber(int defaultValue) {
  // The caller supplies the fallback here, so two callers can see different numbers while the key
  // is absent.
  return GetInt("set_puz_count_ad_show", defaultValue);
}

std::string ServerConfigHelper::GetSet_Ad_Cd_Time() {
  // Returned as raw text, so splitting it at the comma is left to the caller.
  return GetText("set_ad_cd_time", "0,30");
}

bool ServerConfigHelper::GetInterAdABTest_SecondDay() {
  return IsVariantB("test_inter_start_2nd_day");
}

std::string ServerConfigHelper::PreviousConfig::GetPreviousConfig(const std::string& key) {
  // Reads what was saved before this run started, so deliveries during the run do not change the
  // answer.
  return ServerConfig::Instance()->GetPreviousConfig(key);
}

}  // namespace hueloom
