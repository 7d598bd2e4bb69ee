#pragma once

#include <memory>
#include <string>

#include "app/data/data_proxy.h"
#include "bridge/bridge_enums.h"
#include "engine/codec/json_fwd.h"

namespace hueloom {

enum class LoginType { Google = 0, Facebook = 1, Apple = 2 };
BOOST_DESCRIBE_ENUM(LoginType, Google, Facebook, Apple)

enum class LoginResultType { Success = 0, Failed = 1, Cancel = 2 };

// The platforms' name for our players.
inline constexpr char kUserCollection[] = "hueloom-users";

struct LoginPlatformResultInfo;

// Signing out keeps the record and only clears `valid`.
struct PlayerLoginData {
  LoginPlatformType platformType = LoginPlatformType::Unknown;
  std::string thirdpart_userId;
  // The account server's id of the player. It opens the account: never log it.
  std::string uuid;
  std::string userName;
  std::string portraitUrl;
  bool valid = true;
};
BOOST_DESCRIBE_STRUCT(PlayerLoginData, (),
                      (platformType, thirdpart_userId, uuid, userName, portraitUrl, valid))

// The sign-in record, owned by PJigsawDataManager. Every change of it is on disk before it is announced, so
// that a game killed right after a sign-in or sign-out starts again as it was left. Main thread only.
class PlayerLoginProxy : public DataProxy {
 public:
  void Init() override;
  void Load() override;
  // Writes the record if it changed since it was last written. A failed write leaves it marked, for the
  // next save to try again.
  void WriteToFile();

  void MarkDirty() { m_DirtyFlag = true; }

  // The outcome is raised as `onPlayerLogin`, once the account server has confirmed the platform's answer.
  void Login(LoginType loginType);
  void Logout();
  // The account is in use on another device. The platform's own sign-in stays.
  void LogoutByAS();
  bool IsLoginValid() const { return m_PlayerLoginData && m_PlayerLoginData->valid; }
  std::shared_ptr<PlayerLoginData> GetLoginData() const { return m_PlayerLoginData; }
  bool CanUseAppleLogin() const;

 private:
  void LoadSaveData();
  void OnSDKLoginResult(const LoginPlatformResultInfo& info);
  // False when nobody was signed in.
  bool Invalidate();
  // Marks the record changed and writes it at once.
  void Keep();

  bool m_DirtyFlag = false;
  std::shared_ptr<PlayerLoginData> m_PlayerLoginData;
};

}  // namespace hueloom
