#pragma once

#include <string>

namespace hueloom {

// The typed settings store. Numbers and flags live in the engine's preferences and reach the disk with the
// next flush; strings live in the native key-value store. A write from any but the main thread is dropped.
struct GamePrefs {
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  // A flag is the int 1 or 0; any other int reads as false.
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static void SetBool(const std::string& key, bool value);
  // A string that an older installation left in the preferences is moved over when it is first read.
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetString(const std::string& key, const std::string& value);

  // These three concern numbers and flags only.
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Asks the next save-all to flush; writes nothing itself.
  static void Save();
  // Flushes now, if Save was called since the last flush that succeeded.
  static void RealSave();
};

// The keys that several features share.
struct GamePrefsKey {
  static constexpr const char* ShakeSwitchStatus = "ShakeSwitchStatus";
  static constexpr const char* PlaySoundStatus = "PlaySoundStatus";
  static constexpr const char* PlayMusicStatus = "PlayMusicStatus";
  static constexpr const char* ShowNumberStatus = "ShowNumberStatus";
  static constexpr const char* LongPressStatus = "LongPressStatus";
  static constexpr const char* CommentStarCount = "CommentStarCount";
  static constexpr const char* IsShownCommentWindow = "IsShownCommentWindow";
};

}  // namespace hueloom
