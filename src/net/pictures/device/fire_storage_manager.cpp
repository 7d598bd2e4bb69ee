/*
 * Sends diagnostic files to the storage server through the SDK bridge. The three public uploads
 * differ only in the extension they pass to Upload(), which builds the remote path from app
 * version, day and picture name.
 */
#include "net/pictures/device/fire_storage_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/clock/time_center.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/number_text.h"
#include "engine/core/install.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

std::string GetCustomDateFormate() {
  const DateTime now = TimeCenter::Instance()->TimeValue();
  // Month and day are not padded: month 3, day 7 ends in "_3_7".
  return fmt::format("{0}_{1}_{2}", now.year(), now.month(), now.day());
}

// Nothing for fewer than two dots; a first part that is no number counts as 0.
std::optional<int> MajorOf(std::string_view version) {
  if (std::ranges::count(version, '.') < 2) return std::nullopt;
  return ParseNumber<int>(version.substr(0, version.find('.'))).value_or(0);
}

}  // namespace

void FireStorageManager::UploadBlackPicture(const std::string& filePath, const std::string& picName) const {
  Upload(filePath, picName, "png");
}

void FireStorageManager::UploadBlackBytesFile(const std::string& filePath, const std::string& picName) const {
  Upload(filePath, picName, "bytes");
}

void FireStorageManager::UploadEventJsonData(const std::string& filePath, const std::string& picName) const {
  Upload(filePath, picName, "json");
}

void FireStorageManager::Upload(const std::string& filePath, const std::string& picName,
                                const char* extension) const {
  // A switched-off manager or an absent file ends the call silently.
  if (!mSwitch || !FileExists(filePath)) return;
  SDKManager* const bridge = SDKManager::Instance();
  bridge->UploadFile(
      filePath, fmt::format("{0}/{1}/{2}/user/{3}_temp.{4}", kBlackPictureServerRoot, bridge->GetAppVersion(),
                            GetCustomDateFormate(), picName, extension));
}

// "2.10.0" against an own version of "3.0.1" compares 2 with 3 and gives true; "2.10" gives false,
// having one dot.
bool FireStorageManager::CheckSendCondition(const std::string& version) {
  const std::optional<int> major = MajorOf(version);
  const std::optional<int> own = MajorOf(Install::version());
  return major && own && *major < *own;
}

}  // namespace hueloom
