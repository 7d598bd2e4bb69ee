#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "framework/util/date_time.h"

namespace hueloom {

// Odds and ends that work on any thread.
struct ZorvTools {
  // Takes the calling thread as the main one. Until then it is the one that started the process.
  static void Init();
  static bool IsMainThread();

  // The UTC time of a Unix timestamp. Throws std::invalid_argument when the text is no number.
  static DateTime GetUTCDate(std::string_view timeStamp);
  // Only an object or an array counts.
  static bool IsValidJsonString(std::string_view strInput);
  // 32 lower-case hexadecimal digits; empty for no bytes.
  static std::string MD5Counter(ByteView buffer);
  // "512 B", "1.5 KB", with up to three decimals.
  static std::string GetBytesReadable(int64_t count);

  // False for a class derived from T.
  template <class T, class Base>
  static bool IsSameType(const Base* obj) {
    return obj && typeid(*obj) == typeid(T);
  }
};

}  // namespace hueloom
