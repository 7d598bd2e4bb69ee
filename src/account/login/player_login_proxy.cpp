/*
 * Carries the sign-in record between the platform's sign-in, the account server, the disk and the
 * game's events. Login starts at the bridge; the answer arrives at the listener added in Init, is
 * sent to the account server and, once confirmed, becomes the new record. Both ways of signing out
 * go through Invalidate. Init must run before Login, or the bridge's answer finds no listener
 * here.
 */
#include "account/login/player_login_proxy.h"

#include "account/requests/as_request.h"
#include "account/sync/as_data_sync.h"
#include "account/views/account_login_ui_ctrl.h"
#include "app/events/game_response.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/enum_name.h"
#include "engine/core/log.h"
#include "engine/storage/kept_file.h"
#include "jigsaw/data/scrambled_json.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {
namespace {

using Step = StatisticsHelper_New::Action_Act_Signin;

void Report(Step step, std::string_view platform) {
  StatisticsHelper_New::Send_Act_Signin(step, std::string(platform), false);
}

// The SDK learns the player's id before the event is raised, so listeners can already count on it.
// Failure and cancel carry no record and leave the SDK's id alone.
void Announce(LoginResultType result, std::shared_ptr<PlayerLoginData> record = nullptr) {
  if (record) SDKManager::Instance()->SetUserIDToSDK(record->uuid);
  GameResponse::Data::onPlayerLogin.Raise({result, std::move(record)});
}

}  // namespace

void PlayerLoginProxy::Init() {
  SDKManager::Instance()->onLoginResult.Add(this, &PlayerLoginProxy::OnSDKLoginResult);
}

// The record is loaded before the sync starts, so the sync finds the player already signed in.
// Loading counts as done even without a readable record; the player is then simply signed out.
void PlayerLoginProxy::Load() {
  LoadSaveData();
  m_IsDone = true;
  // The first sync may end in a forced sign-out before any account view exists to tell the player.
  AccountLoginUICtrl::Instance()->Init();
  ASDataSync::Instance()->FetchAndSyncData();
}

void PlayerLoginProxy::LoadSaveData() {
  const std::string path = PathDefine::GetPlayerLoginDataSavePath();
  std::optional<PlayerLoginData> record;
  std::string error = "the file cannot be read";
  // Parses as well as checks: the accepted bytes leave their result in `record`, which is used
  // below. `error` keeps its first text unless a parse replaces it.
  const auto check = [&](ByteView bytes) {
    record = FromScrambledJson<PlayerLoginData>(Bytes(bytes.begin(), bytes.end()), &error);
    return record.has_value();
  };
  // Kept like the player's other files, but private to the player.
  const KeptFileRead read = ReadKeptFile(path, check, FileAccess::OwnerOnly);
  if (!read) {
    // Nothing read and nothing damaged is the normal case before the first sign-in, so it isn't
    // logged.
    if (!read.wasDamaged) return;
    return Log::Error("PlayerLoginProxy: LoadSaveData() error! msg = {0}", error);
  }
  if (read.wasDamaged) Log::Warning("PlayerLoginProxy: {} was damaged; its copy takes its place", path);
  m_PlayerLoginData = std::make_shared<PlayerLoginData>(*record);
}

void PlayerLoginProxy::Keep() {
  MarkDirty();
  WriteToFile();
}

void PlayerLoginProxy::WriteToFile() {
  if (!m_DirtyFlag || !m_PlayerLoginData) return;
  const KeptFileWrite written = WriteKeptFile(PathDefine::GetPlayerLoginDataSavePath(),
                                              ToScrambledJson(*m_PlayerLoginData), FileAccess::OwnerOnly);
  if (!written) return Log::Error("PlayerLoginProxy: SaveData() error! msg = {0}", written.file.message());
  m_DirtyFlag = false;
}

bool PlayerLoginProxy::CanUseAppleLogin() const {
  return SDKManager::Instance()->IsAppleLoginSupport();
}

// The table pairs the two enumerations by name, so their numbers needn't agree. The step is
// reported before the platform answers and so counts attempts, not successes.
void PlayerLoginProxy::Login(LoginType loginType) {
  constexpr std::pair<LoginType, LoginPlatformType> kPlatforms[] = {
      {LoginType::Google, LoginPlatformType::Google},
      {LoginType::Facebook, LoginPlatformType::Facebook},
      {LoginType::Apple, LoginPlatformType::Apple}};
  Report(Step::signin, EnumName(loginType));
  for (const auto& [choice, platform] : kPlatforms) {
    if (choice == loginType) SDKManager::Instance()->Login(platform, kUserCollection);
  }
}

void PlayerLoginProxy::OnSDKLoginResult(const LoginPlatformResultInfo& info) {
  if (info.result == LoginPlatformResult::Failed) return Announce(LoginResultType::Failed);
  if (info.result == LoginPlatformResult::Cancel) return Announce(LoginResultType::Cancel);
  // Any further kind of result is dropped without an announcement.
  if (info.result != LoginPlatformResult::Success) return;

  ASRequest_Login(info).Send(Bind(this, [this](const std::optional<ASLoginResultData>& confirmed) {
    if (!confirmed) return Announce(LoginResultType::Failed);
    // A new object replaces the old one, so whoever still holds the earlier pointer keeps the
    // earlier player's data. The values follow the order of the fields, and `valid` is left to its
    // default, true.
    m_PlayerLoginData = std::make_shared<PlayerLoginData>(
        PlayerLoginData{confirmed->platformType, confirmed->thirdpart_userId, confirmed->uuid,
                        confirmed->userName, confirmed->userPortraitUrl});
    Keep();
    Announce(LoginResultType::Success, m_PlayerLoginData);
  }));
}

// Tells the callers whether there was anything to end. A second sign-out gets false, and so raises
// no second event and sends no second report.
bool PlayerLoginProxy::Invalidate() {
  if (!IsLoginValid()) return false;
  m_PlayerLoginData->valid = false;
  Keep();
  return true;
}

void PlayerLoginProxy::Logout() {
  if (!Invalidate()) return;
  // Still readable after signing out, because Invalidate keeps the record. A platform outside the
  // range below skips the SDK's sign-out but is reported all the same.
  const LoginPlatformType platform = m_PlayerLoginData->platformType;
  // The two enumerations number the three platforms alike.
  if (platform >= LoginPlatformType::Facebook && platform <= LoginPlatformType::Apple) {
    SDKManager::Instance()->Logout(static_cast<LogoutPlatformType>(platform));
  }
  Report(Step::active_signout, EnumName(platform));
}

void PlayerLoginProxy::LogoutByAS() {
  if (!Invalidate()) return;
  // The record is already invalid here, so a listener that asks IsLoginValid() gets false.
  GameResponse::Data::onPlayerForceLogoutByAS.Raise({});
  Report(Step::passive_signout, EnumName(m_PlayerLoginData->platformType));
}

}  // namespace hueloom
