/*
 * Holds one JSON tree behind a mutex, into which files and single values are laid and from which
 * dotted keys are looked up. `Load` and the setters all end in `Overlay`, while the typed getters
 * convert what `Get` returns.
 */
#include "engine/storage/settings.h"

#include <mutex>

#include "engine/codec/json.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

std::mutex g_mutex;
Json g_root;

// Sections merge key by key; any other value replaces what was there.
void Overlay(Json& target, std::string_view path, const Json& value) {
  // Walks one name of the path a call: "hosts.configApi" enters "hosts", then "configApi", then
  // assigns with the path used up. Missing sections are made on the way, and a value that is no
  // object gives way to one.
  if (!path.empty()) {
    const size_t dot = path.find('.');
    JsonObject& section = target.is_object() ? target.get_object() : target.emplace_object();
    Overlay(section[path.substr(0, dot)], dot == std::string_view::npos ? "" : path.substr(dot + 1), value);
  } else if (value.is_object()) {
    // A member's name is taken as a path too, so a dot in it nests just as it does in a key.
    for (const auto& member : value.get_object()) {
      Overlay(target, member.key(), member.value());
    }
  } else {
    target = value;
  }
}

template <class T>
T GetAs(std::string_view key, const T& fallback) {
  // A copy, so the conversion runs without the lock.
  const Json value = Settings::Get(key);
  return value.is_null() ? fallback : JsonAs<T>(value).value_or(fallback);
}

}  // namespace

bool Settings::Load(const std::string& path, std::string* error) {
  const std::optional<std::string> text = ReadTextFile(path, error);
  if (!text) {
    return false;
  }
  std::string reason = "not a JSON object";
  const std::optional<Json> json = ParseJson(*text, &reason);
  if (!json || !json->is_object()) {
    Fail(error, path + ": " + reason);
    return false;
  }
  // The empty path overlays from the root. One call under one lock means that no reader sees half
  // a file.
  Set("", *json);
  return true;
}

std::string Settings::GetString(std::string_view key, const std::string& fallback) {
  return GetAs(key, fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
  return GetAs(key, fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  return GetAs(key, fallback);
}

std::vector<std::string> Settings::GetStrings(std::string_view key) {
  return GetAs<std::vector<std::string>>(key, {});
}

Json Settings::Get(std::string_view key) {
  const std::lock_guard lock(g_mutex);
  const Json* value = &g_root;
  // An empty key skips the loop and yields the whole tree; a name that is not found ends it with
  // null.
  while (value && !key.empty()) {
    const size_t dot = key.find('.');
    value = JsonFind(*value, key.substr(0, dot));
    key = dot == std::string_view::npos ? "" : key.substr(dot + 1);
  }
  return value ? *value : Json();
}

void Settings::Set(std::string_view key, const Json& value) {
  const std::lock_guard lock(g_mutex);
  Overlay(g_root, key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
  Set(key, ToJsonValue(value));
}

}  // namespace hueloom
