#pragma once

#include <string>

#include "framework/core/scene_singleton.h"

namespace hueloom {

// Uploads the files of a picture that drew wrongly, for diagnosis. Nothing switches it on in a release.
class FireStorageManager : public SceneSingleton<FireStorageManager> {
 public:
  static constexpr char kBlackPictureServerRoot[] = "blackpictures";

  bool GetBlackPicUploadFlag() const { return mSwitch; }

  void UploadBlackPicture(const std::string& filePath, const std::string& picName) const;
  void UploadBlackBytesFile(const std::string& filePath, const std::string& picName) const;
  void UploadEventJsonData(const std::string& filePath, const std::string& picName) const;

  // Whether `version` belongs to an earlier major version than this build; both need three parts.
  static bool CheckSendCondition(const std::string& version);

  bool mSwitch = false;

 private:
  void Upload(const std::string& filePath, const std::string& picName, const char* extension) const;
};

}  // namespace hueloom
