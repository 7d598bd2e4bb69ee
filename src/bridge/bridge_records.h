#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "bridge/bridge_enums.h"
#include "engine/codec/json_fwd.h"
#include "engine/codec/ordered_map.h"
#include "engine/core/callback.h"

namespace hueloom {

struct LoginPlatformResultInfo {
  LoginPlatformType platformType = LoginPlatformType::Unknown;
  LoginPlatformResult result = LoginPlatformResult::Failed;
  std::string failedMsg;
  std::string userID;
  std::string userName;
  std::string userPortraitUrl;
};

struct GetAccountResultInfo {
  AccountResultType Result = AccountResultType::Unknown;
  // Null when the reply held no value.
  std::shared_ptr<const Json> Data;
};

struct UpdateAccountResultInfo {
  AccountResultType Result = AccountResultType::Failed;
  std::string customData;
};

struct DeleteAccountResultInfo {
  bool success = false;
  std::string msg;
};

struct AccountDocPushInfo {
  std::shared_ptr<const Json> Data;
};

struct AccountTargetKeyPushInfo {
  std::shared_ptr<const Json> Data;
};

struct AccountLogoutResultInfo {
  bool Result = false;
};

// One paid ad impression.
struct ADRevenueInfo {
  std::string adFormat;
  std::string currency;
  double revenue = 0;
  int adType = 0;
  std::string netWorkName;
};

struct ImagePickItemInfo {
  ImagePickResultType resultType = ImagePickResultType::Success;
  std::string filePath;
  std::string thumbnailFilePath;
  ImagePickFileType fileType = ImagePickFileType::Unknow;
};

// A deep link.
struct SDKFbReturnMsg {
  std::string EventID;
  std::string EventType;
};

using TextMap = std::map<std::string, std::string>;

// The order of an event's parameters and the kind of each are wire format.
using AnalyticsValue = std::variant<std::string, bool, int32_t, int64_t, float, double>;
using AnalyticsMap = OrderedMap<std::string, AnalyticsValue>;

// One JSON object, with the members in the map's order.
std::string AnalyticsJson(const AnalyticsMap& map);

using FlagCallback = Callback<bool>;
using ShareCallback = Callback<ShareResult>;
// The record is null when the reply could not be read.
using UserInfoCallback = Callback<const LoginPlatformResultInfo*>;
using DeleteDataCallback = Callback<const DeleteAccountResultInfo&>;
using UpdateDataCallback = Callback<const UpdateAccountResultInfo&>;
using GetDataCallback = Callback<const GetAccountResultInfo&>;
using DocumentListener = Callback<const AccountDocPushInfo&>;
using TargetKeyListener = Callback<const AccountTargetKeyPushInfo&>;

}  // namespace hueloom
