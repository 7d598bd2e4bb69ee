#pragma once

#include "app/data/data_helper.h"
#include "engine/codec/json_value.h"

namespace hueloom {

// The parts of a request's body, from the local data. A part with nothing to say is null.
struct ASRequestDataCreator {
  // Who is asking; empty without a sign-in record.
  static JsonObject CreateBaseRequestData();

  static Json CreatePicData(const DataHelper::MyPictures& pictures);
  static Json CreateAchievementData(const DataHelper::AchievementRecords& records);
  static Json CreateUserInfoData();
  static Json CreateInventoryData();
};

}  // namespace hueloom
