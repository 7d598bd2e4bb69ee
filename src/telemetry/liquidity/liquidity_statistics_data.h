#pragma once

#include <map>
#include <optional>

#include "app/data/base_save_data.h"
#include "telemetry/liquidity/multiple_int.h"

namespace hueloom {

// The counters: pictures completed, pictures started, seconds online, launches, conversions, interstitials
// and rewarded videos. A member's name is its remote key and the start of its milestones' names.
BOOST_DEFINE_ENUM_CLASS(LiguidityType, ua_co, ua_st, ua_on, ua_ac, ua_cv, ua_ai, ua_ar)

// For each counter, the last conditions that the remote configuration gave.
struct LiquidityCoditionConfig {
  std::optional<std::string> ua_co, ua_st, ua_on, ua_ac, ua_cv, ua_ai, ua_ar;
};
BOOST_DESCRIBE_STRUCT(LiquidityCoditionConfig, (), (ua_co, ua_st, ua_on, ua_ac, ua_cv, ua_ai, ua_ar))

struct LiquidityPicRecordData {
  // The members of Action_LiquidityPicRecord that have been counted.
  ZorvSpecialData::MultipleInt actInt;
};
BOOST_DESCRIBE_STRUCT(LiquidityPicRecordData, (), (actInt))

struct LiquidityStatisticsData : BaseSaveData {
  std::map<std::string, LiquidityPicRecordData> picRecordDic;
  // The once-only milestones that have gone out.
  std::vector<std::string> sendRecords;
  LiquidityCoditionConfig coditionConfig;
  int appLaunchCount_total = 0;
  double lanuchSecond_total = 0;
  int watchVideoCount_total = 0;
  int watchInnerCount_total = 0;
  int startPictureCount_total = 0;
  int finishPictureCount_total = 0;
  int convertPictureCount_total = 0;
};
BOOST_DESCRIBE_STRUCT(LiquidityStatisticsData, (),
                      (picRecordDic, sendRecords, coditionConfig, appLaunchCount_total, lanuchSecond_total,
                       watchVideoCount_total, watchInnerCount_total, startPictureCount_total,
                       finishPictureCount_total, convertPictureCount_total, version))

}  // namespace hueloom
