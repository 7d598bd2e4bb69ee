#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom {

// What a deployment may change: hosts, keys, addresses and tokens. The shipped defaults are the asset
// "settings.json"; a key is the dotted path of a value in it ("hosts.configApi"). Never log a value: some
// are secrets. Any thread.
struct Settings {
  // Lays the file's values over the present ones: first the defaults, then any `--settings` file. False,
  // with the reason in `error` and nothing changed, when it cannot be read or is no JSON object.
  static bool Load(const std::string& path, std::string* error = nullptr);

  // The getters answer the fallback for a key that is missing or holds another kind of value.
  static std::string GetString(std::string_view key, const std::string& fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);
  static std::vector<std::string> GetStrings(std::string_view key);
  // Any value or whole section; null when missing.
  static Json Get(std::string_view key);

  // For command-line options and tests; lasts for this run.
  static void Set(std::string_view key, const Json& value);
  static void SetString(std::string_view key, std::string_view value);
};

}  // namespace hueloom
