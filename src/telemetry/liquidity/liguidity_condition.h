#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/date_time.h"

namespace hueloom {

// si: once, within so many hours of activation (0 for any time). re: once, on that day after activation.
// pl: like si, but at every multiple of the value.
BOOST_DEFINE_ENUM_CLASS(LiguidityConditionType, si, re, pl)

struct LiguidityConditionKey {
  bool Holds(DateTime activation, DateTime now) const;
  bool IsReached(int count, int value) const;

  LiguidityConditionType conditionType{};
  int conditionKey1 = 0;
};

// "si_24,re_1:3,5": when all the keys hold, a count that reaches one of the values is a milestone.
struct LiguidityCondition {
  // The keys as they were written, which is part of the milestones' names.
  std::string orgin_condition_str;
  std::vector<LiguidityConditionKey> conditionKeys;
  std::vector<int> conditionValues;
};

// Conditions separated by "|". Those that do not parse are skipped; bad keys, and a text that yields nothing,
// are logged.
std::vector<LiguidityCondition> ParseToConditions(std::string_view config);

}  // namespace hueloom
