/*
 * Reads milestone conditions from configuration text and answers whether they apply. Text is split
 * at "|" into conditions, at ":" into keys and values, and at "," into single ones. Holds judges
 * the time window and IsReached the count; combining them, and sending a milestone just once, is
 * left to the caller.
 */
#include "telemetry/liquidity/liguidity_condition.h"

#include "engine/codec/enum_name.h"
#include "engine/codec/number_text.h"
#include "engine/core/log.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

std::optional<LiguidityConditionKey> ParseToConditionKey(std::string_view text) {
  const auto parts = ParseHelper::Split(text, '_');
  if (parts.size() < 2) return std::nullopt;
  const auto kind = EnumFromName<LiguidityConditionType>(std::string(parts[0]));
  const auto number = ParseNumber<int>(parts[1]);
  if (!kind || !number) return std::nullopt;
  return LiguidityConditionKey{*kind, *number};
}

std::optional<LiguidityCondition> ParseToOneCondition(std::string_view text) {
  const auto parts = ParseHelper::Split(text, ':');
  if (parts.size() < 2 || parts[1].empty()) return std::nullopt;

  LiguidityCondition condition;
  condition.orgin_condition_str = parts[0];
  for (const std::string_view keyText : ParseHelper::Split(parts[0], ',')) {
    if (keyText.empty()) continue;
    const auto key = ParseToConditionKey(keyText);
    if (!key) {
      Log::Error("Liguidity condition key error:{}", keyText);
      // One bad key discards the whole condition: the keys must all hold, so dropping just one
      // would make the condition apply more widely than written.
      return std::nullopt;
    }
    condition.conditionKeys.push_back(*key);
  }
  for (const std::string_view valueText : ParseHelper::Split(parts[1], ',')) {
    // A bad value is dropped alone, since the other values are milestones of their own.
    if (const auto value = ParseNumber<int>(valueText)) condition.conditionValues.push_back(*value);
  }
  if (condition.conditionKeys.empty() || condition.conditionValues.empty()) return std::nullopt;
  return condition;
}

}  // namespace

bool LiguidityConditionKey::Holds(DateTime activation, DateTime now) const {
  if (conditionKey1 < 0) return false;
  // Compares calendar days, not hours: after activation at 23:50, re_1 holds from midnight, ten
  // minutes later.
  if (conditionType == LiguidityConditionType::re)
    return activation.AddDays(conditionKey1).date() == now.date();
  return conditionKey1 == 0 || (now - activation).totalHours() <= conditionKey1;
}

bool LiguidityConditionKey::IsReached(int count, int value) const {
  if (count <= 0 || value < 0) return false;
  // With value 5, pl is reached at 5, 10 and 15, and the test for zero guards the division. The
  // others are reached at 5 and stay so, which catches counts that jump past the value.
  return conditionType == LiguidityConditionType::pl ? value > 0 && count % value == 0 : count >= value;
}

std::vector<LiguidityCondition> ParseToConditions(std::string_view config) {
  std::vector<LiguidityCondition> conditions;
  if (config.empty()) return conditions;
  for (const std::string_view text : ParseHelper::Split(config, '|')) {
    if (auto condition = ParseToOneCondition(text)) conditions.push_back(std::move(*condition));
  }
  if (conditions.empty()) Log::Error("Liguidity config error:{}", config);
  return conditions;
}

}  // namespace hueloom
