#pragma once

namespace hueloom {

struct AppConst {
  // The picture class that holds every picture.
  static constexpr const char* kPicClassAll = "All Puzzles";
  static constexpr int kPicClassId_All = 0;

  static constexpr int kDataVersion = 0;
  static constexpr float DefaultSoundMaxValue = 0.5f;

  // Animated pictures and their bundles.
  static constexpr int kSupportedAPPicVersion = 1;
  static constexpr int kSupportedAPPicVersion_FA = 1;
  static constexpr const char* kAssetbundleExtension = ".aba";
  static constexpr bool kUseIPA = true;
  static constexpr bool kAPSceneAssetbundleEncoded = true;
  static constexpr bool kFAFrameAnimDataAssetbundleEncoded = false;

  // A build for trying out pictures keeps its files and numbers apart from the player's.
  static constexpr bool DebugPic = false;
};

}  // namespace hueloom
