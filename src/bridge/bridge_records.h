#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "bridge/bridge_enums.h"
#include "engine/codec/json_fwd.h"
#include "engine/codec/ordered_map.h"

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
  /// Null when the reply held no value.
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

/// One paid ad impression.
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

/// A deep link.
struct SDKFbReturnMsg {
  std::string EventID;
  std::string EventType;
};

using TextMap = std::map<std::string, std::string>;

/// The order of an event's parameters and the kind of each are wire format.
using AnalyticsValue = std::variant<std::string, bool, int32_t, int64_t, float, double>;
using AnalyticsMap = OrderedMap<std::string, AnalyticsValue>;

/// One JSON object, with the members in the map's order.
std::string AnalyticsJson(const AnalyticsMap& map);

/// A callback with an identity: its copies are equal, so a list can hold it once and remove it again.
template <class Record>
class SharedCallback {
 public:
  SharedCallback() = default;
  template <std::invocable<const Record&> Callee>
  requires(!std::same_as<Callee, SharedCallback>) SharedCallback(Callee callee)
      : m_call(std::make_shared<Function>(std::move(callee))) {}

  explicit operator bool() const { return m_call && *m_call; }
  bool operator==(const SharedCallback&) const = default;

  /// Does nothing when empty. The callee may drop the callback that is running it.
  void operator()(const Record& record) const {
    if (const auto call = m_call; call && *call) (*call)(record);
  }

 private:
  using Function = std::function<void(const Record&)>;
  std::shared_ptr<Function> m_call;
};

using FlagCallback = std::function<void(bool)>;
using ShareCallback = std::function<void(ShareResult)>;
/// The record is null when the reply could not be read.
using UserInfoCallback = std::function<void(const LoginPlatformResultInfo*)>;
using DeleteDataCallback = std::function<void(const DeleteAccountResultInfo&)>;
using UpdateDataCallback = SharedCallback<UpdateAccountResultInfo>;
using GetDataCallback = SharedCallback<GetAccountResultInfo>;
using DocumentListener = SharedCallback<AccountDocPushInfo>;
using TargetKeyListener = SharedCallback<AccountTargetKeyPushInfo>;

}  // namespace hueloom
