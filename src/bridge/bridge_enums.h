#pragma once

#include <boost/describe/enum.hpp>

// The numbers of these enumerations cross the native boundary, so they never change.

namespace hueloom {

enum class SDKTargetLayout {
  ADPOS_BOTTOM = 0,
  ADPOS_BOTTOM_LEFT = 1,
  ADPOS_BOTTOM_RIGHT = 2,
  ADPOS_TOP = 3,
  ADPOS_TOP_LEFT = 4,
  ADPOS_TOP_RIGHT = 5,
};

enum class SDKPropertyType { SetUserProperty = 0, SetAddedProperty = 1, SetOnceProperty = 2 };

enum class DeviceVibrateLevel { level1 = 1, level2 = 2, level3 = 3, level4 = 4 };

enum class LoginPlatformType { Unknown = -1, Facebook = 1, Google = 2, Apple = 3 };
BOOST_DESCRIBE_ENUM(LoginPlatformType, Unknown, Facebook, Google, Apple)

enum class LogoutPlatformType { Firebase = 0, Facebook = 1, Google = 2, Apple = 3 };

enum class LoginPlatformResult { Success = 0, Failed = 1, Cancel = 2 };

enum class AccountResultType { Success = 0, Failed = 1, Cancel = 2, Unknown = 3 };

enum class SavePhotoResult { Failed_Unknow = -1, Success = 0, Failed = 1, Failed_AccessRestrict = 2 };

enum class SetWallPaperResult { Success = 0, Failed = 1 };

enum class ShareResult { Success = 0, Failed = 1, Cancel = 2 };

// `ZKQ` is the pro edition of this game.
enum class AppType { Facebook = 0, ZKQ = 1 };

enum class ImagePickResultType { Success = 0, Cancel = 1, Failed_FileTooLarge = 2, Failed_Other = 3 };

enum class ImagePickFileType { Image = 0, Video = 1, Gif = 2, Unknow = 3 };

// `IDFA` is the advertising-tracking page.
enum class GoToSystemSettingType { IDFA = 0, Notification = 1 };

}  // namespace hueloom
