#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "bridge/bridge_enums.h"
#include "rewards/achievements/achievement_save_proxy.h"

// What the account server answers. Times are Unix seconds.
namespace hueloom {

struct ASLoginResultData {
  LoginPlatformType platformType = LoginPlatformType::Unknown;
  std::string thirdpart_userId;
  std::string uuid;
  std::string userName;
  std::string userPortraitUrl;
};

struct ASData_Pic_Data {
  float jigsawProgress = 0;
  bool isFinished = false;
  std::string timestamp;
  // The cut that the placed pieces are of, as their progress record names it; empty when it does not.
  std::string cut;
};
BOOST_DESCRIBE_STRUCT(ASData_Pic_Data, (), (jigsawProgress, isFinished, timestamp, cut))

struct ASData_Pic {
  std::string picNameID;
  ASData_Pic_Data data;
  // The placed pieces, as ASUtil encodes them; may be empty.
  std::string recordData;
};

struct ASData_Achievement {
  std::string id;
  std::shared_ptr<SubAchievementSaveProxy> data;
};

struct ASData_UserInfo {
  std::int64_t register_date = 0;
  int active_day = 0;
  int convert_count_total = 0;
  int use_wand_count_total = 0;
  int launch_second_total = 0;
};
BOOST_DESCRIBE_STRUCT(ASData_UserInfo, (),
                      (register_date, active_day, convert_count_total, use_wand_count_total,
                       launch_second_total))

// The wands.
struct ASData_Inventory {
  int hint = 0;
  std::int64_t hint_lastTime = 0;
};

struct ASData_All {
  // Nothing when `data` is malformed. A picture whose id is no plain file name is left out.
  static std::optional<ASData_All> Parse(const Json& data);

  std::vector<ASData_Pic> picDatas;
  std::vector<ASData_Achievement> achievementDatas;
  std::optional<ASData_UserInfo> userInfo;
  std::optional<ASData_Inventory> inventory;
};

}  // namespace hueloom
