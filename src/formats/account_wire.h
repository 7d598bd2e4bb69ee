#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the game and the account server agree on.
namespace hueloom {

// How an uploaded record meets the stored one of the same id, by their "compare_value".
enum class ASDataCompareType { None = 0, OverrideByLarge = 1, OverrideBySmall = 2 };

struct ASDefine {
  static constexpr int app_id = 1;
  static constexpr char kBasePath[] = "/userCenter";
  static constexpr char kLoginMethod[] = "/user/loginByThirdUuid";
  static constexpr char kFetchMethod[] = "/game-data";
  static constexpr char kSyncMethod[] = "/sync";
};

// A request's body is its JSON in AES-128-ECB, as Base64; the key is the setting "keys.accountBody".
// Both answer nothing when the key or the input is unfit. Any thread.
std::optional<std::string> EncipherAccountBody(std::string_view json);
std::optional<std::string> DecipherAccountBody(std::string_view body);

}  // namespace hueloom
