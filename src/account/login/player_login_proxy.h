#pragma once

#include <memory>
#include <string>

#include "app/data/data_proxy.h"
#include "bridge/bridge_enums.h"
#include "engine/codec/json_fwd.h"

namespace hueloom {

enum class LoginType { Google = 0, Facebook = 1, Apple = 2 };

// Signing out keeps the record and only clears `valid`.
struct PlayerLoginData {
  LoginPlatformType platformType = LoginPlatformType::Unknown;
  std::string thirdpart_userId;
  // The account server's id of the player.
  std::string uuid;
  std::string userName;
  std::string portraitUrl;
  bool valid = true;
};
BOOST_DESCRIBE_STRUCT(PlayerLoginData, (),
                      (platformType, thirdpart_userId, uuid, userName, portraitUrl, valid))

// The sign-in record, owned by PJigsawDataManager. Main thread only.
class PlayerLoginProxy : public DataProxy {
 public:
  void Init() override;
  void Load() override;
  void WriteToFile();

  void Login(LoginType loginType);
  void Logout();
  bool IsLoginValid() const { return m_PlayerLoginData && m_PlayerLoginData->valid; }
  std::shared_ptr<PlayerLoginData> GetLoginData() const { return m_PlayerLoginData; }
  bool CanUseAppleLogin() const;

 private:
  std::shared_ptr<PlayerLoginData> m_PlayerLoginData;
};

}  // namespace hueloom
