/*
 * Forwards each call to the player save or to the sign-in record and keeps no state of its own.
 * Both are looked up afresh through the data manager on every use, and both lookups give null
 * while there is no manager. Each method tests for that null first and then falls back to doing
 * nothing or to a default result.
 */
#include "jigsaw/data/pjigsaw_data_helper.h"

#include "account/login/player_login_proxy.h"
#include "jigsaw/data/pjigsaw_data_manager.h"

namespace hueloom {
namespace {

// Asks for the manager without creating it, so that a mere question does not bring one into being.
// The manager owns the object behind the pointer: use it at once and do not keep it.
PJigsawPlayerDataProxy* Player() {
  const auto* manager = PJigsawDataManager::InstanceNotAutoCreate();
  return manager ? manager->playerDataProxy() : nullptr;
}

PlayerLoginProxy* SignIn() {
  const auto* manager = PJigsawDataManager::InstanceNotAutoCreate();
  return manager ? manager->playerLoginProxy() : nullptr;
}

}  // namespace

bool PJigsawDataHelper::IsJigsawPicUnlock(const std::string& picNameID) {
  // A missing manager and a locked picture give the same false, so a caller cannot tell them
  // apart.
  return Player() && Player()->IsPicUnlock(picNameID);
}

void PJigsawDataHelper::UnlockJigsawPic(const std::string& picNameID) {
  // Without a manager the unlock is dropped, not queued: nothing repeats it once the manager
  // exists.
  if (Player()) Player()->UnlockPic(picNameID);
}

bool PJigsawDataHelper::IsPictureHasRemoveWatermark(const std::string& picNameID) {
  return Player() && Player()->IsPictureHasRemoveWatermark(picNameID);
}

void PJigsawDataHelper::RemovePictureWatermark(const std::string& picNameID) {
  if (Player()) Player()->RemovePicWatermark(picNameID);
}

std::shared_ptr<MyPJigsawPicture> PJigsawDataHelper::GetMyJigsawPic(const std::string& picNameID) {
  return Player() ? Player()->GetMyPic(picNameID) : nullptr;
}

MyPJigsawPictures PJigsawDataHelper::GetAllMyJigsawPic(bool ignoreProgress0) {
  // The fallback is an empty list, so a caller can loop over the result without a test.
  return Player() ? Player()->GetAllMyJigsawPic(ignoreProgress0) : MyPJigsawPictures();
}

MyPJigsawPictures PJigsawDataHelper::GetAllFinishJigsawPic() {
  return Player() ? Player()->GetAllFinishJigsawPic() : MyPJigsawPictures();
}

std::optional<LastPlayPJigsawPictureInfo> PJigsawDataHelper::GetLastPlayPictureInfo() {
  return Player() ? Player()->GetLastPlayPictureInfo() : std::nullopt;
}

void PJigsawDataHelper::AddOne_UserPropertyInfo_ConvertCount() {
  if (Player()) Player()->AddOne_UserPropertyInfo_ConvertCount();
}

void PJigsawDataHelper::AddOne_UserPropertyInfo_UseWandCount() {
  if (Player()) Player()->AddOne_UserPropertyInfo_UseWandCount();
}

void PJigsawDataHelper::PlayerLogin(LoginType loginType) {
  if (SignIn()) SignIn()->Login(loginType);
}

void PJigsawDataHelper::PlayerLogout() {
  if (SignIn()) SignIn()->Logout();
}

bool PJigsawDataHelper::IsLoginValid() {
  return SignIn() && SignIn()->IsLoginValid();
}

std::shared_ptr<PlayerLoginData> PJigsawDataHelper::GetLoginData() {
  // The shared pointer keeps the data alive for the caller even if the manager goes away
  // meanwhile.
  return SignIn() ? SignIn()->GetLoginData() : nullptr;
}

bool PJigsawDataHelper::CanUseAppleLogin() {
  return SignIn() && SignIn()->CanUseAppleLogin();
}

}  // namespace hueloom
