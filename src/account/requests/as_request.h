#pragma once

#include <boost/json/value.hpp>
#include <functional>

#include "account/requests/as_data.h"
#include "bridge/bridge_records.h"

// The three requests to the account server, whose host is the setting "hosts.account". One that does not get
// through is sent up to four times, two seconds apart. Its callback runs once, on a later frame; when the
// server says that the sign-in no longer holds, the player is signed out right after it. Main thread only.
namespace hueloom {

class ASRequest_Login {
 public:
  explicit ASRequest_Login(LoginPlatformResultInfo info) : m_info(std::move(info)) {}

  int GetLoginTypeValue() const;
  void Send(std::function<void(const std::optional<ASLoginResultData>&)> onResult) const;

 private:
  LoginPlatformResultInfo m_info;
};

struct ASRequest_FetchAll {
  static void Send(std::function<void(const std::optional<ASData_All>&)> onResult);
};

// The parts come from ASRequestDataCreator; a null one is left out.
struct ASRequest_UpdateData {
  bool isEmpty() const;
  void Send(std::function<void(bool)> onResult) const;

  Json userInfoData;
  Json myPicData;
  Json achievementData;
  Json inventoryData;
};

}  // namespace hueloom
