#include "account/login/player_login_proxy.h"

#include "bridge/sdk_manager.h"

namespace hueloom {

// TODO(wire): subscribe to the bridge's sign-in results.
void PlayerLoginProxy::Init() {}

// TODO(wire): read the sign-in file and start the cloud sync.
void PlayerLoginProxy::Load() {
  m_IsDone = true;
}

// TODO(wire)
void PlayerLoginProxy::WriteToFile() {}

// TODO(wire)
void PlayerLoginProxy::Login(LoginType) {}

// TODO(wire)
void PlayerLoginProxy::Logout() {}

bool PlayerLoginProxy::CanUseAppleLogin() const {
  return SDKManager::Instance()->IsAppleLoginSupport();
}

}  // namespace hueloom
