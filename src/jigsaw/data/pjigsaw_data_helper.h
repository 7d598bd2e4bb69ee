#pragma once

#include "jigsaw/data/pjigsaw_player_save_data.h"

namespace hueloom {

enum class LoginType;
struct PlayerLoginData;

// The player's jigsaw data and sign-in, for the rest of the app. While PJigsawDataManager does not exist,
// every call does nothing and answers false, null or an empty list. Main thread only.
struct PJigsawDataHelper {
  static bool IsJigsawPicUnlock(const std::string& picNameID);
  static void UnlockJigsawPic(const std::string& picNameID);
  static bool IsPictureHasRemoveWatermark(const std::string& picNameID);
  static void RemovePictureWatermark(const std::string& picNameID);

  static std::shared_ptr<MyPJigsawPicture> GetMyJigsawPic(const std::string& picNameID);
  // Newest first.
  static MyPJigsawPictures GetAllMyJigsawPic(bool ignoreProgress0);
  static MyPJigsawPictures GetAllFinishJigsawPic();
  static std::optional<LastPlayPJigsawPictureInfo> GetLastPlayPictureInfo();

  static void AddOne_UserPropertyInfo_ConvertCount();
  static void AddOne_UserPropertyInfo_UseWandCount();

  static void PlayerLogin(LoginType loginType);
  static void PlayerLogout();
  static bool IsLoginValid();
  static std::shared_ptr<PlayerLoginData> GetLoginData();
  static bool CanUseAppleLogin();
};

}  // namespace hueloom
