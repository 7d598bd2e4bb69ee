#pragma once

#include "engine/codec/json.h"
#include "engine/codec/utf8.h"
#include "engine/core/bytes.h"

namespace hueloom {

// JSON text to records and back; engine/codec/json.h has the mapping rules. Any thread.
struct JsonHelper {
  // Both read alike; `Serializer` writes indented text.
  enum class JsonLib { Mapper, Serializer };

  // Null for an empty text or "null". Throws JsonError for a text that does not parse or map.
  template <class T>
  static std::shared_ptr<T> ToObject(std::string_view jsonString, JsonLib = JsonLib::Mapper) {
    if (jsonString.empty()) return nullptr;
    std::string error;
    const auto object = ParseJsonAs<std::shared_ptr<T>>(jsonString, &error);
    if (!object) throw JsonError(error);
    return *object;
  }

  // As ToObject, with a second try that skips a byte-order mark.
  template <class T>
  static std::shared_ptr<T> ToObjectWithUTF8Bytes(ByteView utf8Bytes, JsonLib lib = JsonLib::Mapper) {
    constexpr size_t kMarkSize = 3;
    std::string failures;
    try {
      return ToObject<T>(RepairUtf8(AsText(utf8Bytes)), lib);
    } catch (const JsonError& error) {
      failures = std::string("step1: ") + error.what();
    }
    if (utf8Bytes.size() <= kMarkSize) throw JsonError(failures);
    try {
      return ToObject<T>(RepairUtf8(AsText(utf8Bytes.subspan(kMarkSize))), lib);
    } catch (const JsonError& error) {
      throw JsonError(failures + "\nstep2: " + error.what());
    }
  }

  // Empty for a null pointer.
  template <class T>
  static std::string ToJson(const T& obj, JsonLib lib = JsonLib::Mapper) {
    const Json json = ToJsonValue(obj);
    if (json.is_null()) return {};
    return WriteJson(json, lib == JsonLib::Mapper ? JsonStyle::Compact : JsonStyle::Indented);
  }
};

}  // namespace hueloom
