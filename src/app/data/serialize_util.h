#pragma once

#include "engine/codec/base64.h"
#include "engine/codec/json.h"

namespace hueloom {

// Records as the bytes of small data files: plain JSON, or the Base64 of it. The readers answer nothing, and
// the reason in `error`, for bytes that do not hold a T. Include from .cpp files only. Any thread.
struct SerializeUtil {
  // Both are empty for a null pointer.
  template <class T>
  static Bytes ToBytes(const T& object) {
    const Json json = ToJsonValue(object);
    return json.is_null() ? Bytes() : hueloom::ToBytes(WriteJson(json));
  }
  template <class T>
  static Bytes ToBytesAndEncode(const T& object) {
    return hueloom::ToBytes(Base64Encode(ToBytes(object)));
  }

  template <class T>
  static std::optional<T> ToObject(ByteView bytes, std::string* error = nullptr) {
    return ParseJsonAs<T>(AsText(bytes), error);
  }
  template <class T>
  static std::optional<T> ToObjectFromEncode(ByteView bytes, std::string* error = nullptr) {
    const std::optional<Bytes> json = Base64Decode(AsText(bytes));
    return json ? ToObject<T>(*json, error) : Fail(error, "the text is not Base64");
  }

  static std::string EncodeToBase64String(std::string_view text) { return Base64Encode(AsBytes(text)); }
  static std::optional<std::string> DecodeFromBase64String(std::string_view text) {
    const std::optional<Bytes> bytes = Base64Decode(text);
    return bytes ? std::optional(ToText(*bytes)) : std::nullopt;
  }
};

}  // namespace hueloom
