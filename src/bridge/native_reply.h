#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bridge/bridge_records.h"
#include "engine/codec/json.h"

namespace hueloom {

// The JSON object in a native message. Whatever does not fit throws JsonError.
class NativeReply {
 public:
  explicit NativeReply(std::string_view text);

  const JsonObject& members() const { return m_members; }

  // These need their key.
  const Json& At(std::string_view key) const;
  std::string Text(std::string_view key) const { return JsonText(At(key)); }
  // Empty unless the member is a JSON string.
  std::string String(std::string_view key) const;
  // Numbers may come as text.
  int Int(std::string_view key) const;
  double Real(std::string_view key) const;

  // These answer empty, and null, for a member that is missing or null.
  std::string OptionalText(std::string_view key) const;
  std::shared_ptr<const Json> OptionalValue(std::string_view key) const;

 private:
  JsonObject m_members;
};

// What a reply's code stands for; nothing when the table lacks it.
template <class Result>
std::optional<Result> Decode(std::string_view code,
                             std::initializer_list<std::pair<std::string_view, Result>> table) {
  for (const auto& [text, result] : table) {
    if (text == code) return result;
  }
  return std::nullopt;
}

// The album's codes for videos on both platforms, and for pictures on iOS.
std::optional<SavePhotoResult> DecodeAlbumResult(std::string_view code);

// The two platforms name these members of a revenue report differently.
struct RevenueKeys {
  std::string_view adFormat;
  std::string_view revenue;
};
// Nothing for an empty message, and for one that cannot be read, which is logged in the name of `half`.
std::optional<ADRevenueInfo> ReadRevenue(std::string_view message, RevenueKeys keys, std::string_view half);

}  // namespace hueloom
