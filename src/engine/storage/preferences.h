#pragma once

#include <string>

namespace hueloom {

// The preference store: small values by key, held in memory and written by `Flush`. A key holds one
// value of one type; reading it as another type answers the fallback. Any thread.
struct Preferences {
  // Replaces the values in memory with the file's; the application does this at start-up. Until then,
  // or when the file cannot be opened (which is logged), values live in memory only.
  static void Open(const std::string& path);
  // Writes what changed, all or nothing. A failure is logged, and the next flush tries again.
  static bool Flush();

  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace hueloom
