#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "bridge/ios/ios_entry_points.h"
#include "engine/codec/base64.h"

namespace hueloom {

// One wrapper for each iOS entry point, named without the prefix "extern_". Texts go in as strings or
// optional strings and come back as optional strings; bytes go in as one Base64 text.
class IOSInterface {
 public:
  using NullableText = std::optional<std::string>;

  // Nothing for an empty text.
  static NullableText EncodeToBase64String(const std::string& text) {
    return text.empty() ? NullableText() : Base64Encode(AsBytes(text));
  }

 private:
  // Lasts until the end of the call that it is an argument of.
  struct Base64Text {
    std::string text;
    operator CText() const { return text.c_str(); }
  };

  template <class Number>
  requires std::is_arithmetic_v<Number>
  static Number ToC(Number number) { return number; }
  static CText ToC(CText text) { return text; }
  static CText ToC(const std::string& text) { return text.c_str(); }
  static CText ToC(const NullableText& text) { return text ? text->c_str() : nullptr; }
  static Base64Text ToC(ByteView bytes) { return {Base64Encode(bytes)}; }

  template <class Result, class... Parameters>
  static auto Call(Result (*entryPoint)(Parameters...), const auto&... args) {
    if constexpr (std::is_same_v<Result, CText>) {
      const CText text = entryPoint(ToC(args)...);
      return text ? NullableText(text) : std::nullopt;
    } else {
      return entryPoint(ToC(args)...);
    }
  }

 public:
#define HUELOOM_IOS_ENTRY(Result, service, parameters, arguments) \
  static auto service(const auto&... args) {                      \
    return Call(extern_##service, args...);                       \
  }
#include "bridge/ios/ios_entry_points.inc"
#undef HUELOOM_IOS_ENTRY
};

}  // namespace hueloom
