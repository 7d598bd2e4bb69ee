#include "bridge/native_reply.h"

#include "engine/codec/number_text.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

template <class Number>
Number ReadNumber(const NativeReply& reply, std::string_view key) {
  const auto number = ParseNumber<Number>(reply.Text(key));
  if (!number) throw JsonError(fmt::format("\"{}\" is not a fitting number", key));
  return *number;
}

}  // namespace

NativeReply::NativeReply(std::string_view text) {
  std::string error = "not a JSON object";
  std::optional<Json> json = ParseJson(text, &error);
  if (!json || !json->is_object()) throw JsonError(error);
  m_members = std::move(json->get_object());
}

const Json& NativeReply::At(std::string_view key) const {
  const Json* member = m_members.if_contains(key);
  if (!member) throw JsonError(fmt::format("\"{}\" is missing", key));
  return *member;
}

std::string NativeReply::String(std::string_view key) const {
  return At(key).is_string() ? Text(key) : "";
}

int NativeReply::Int(std::string_view key) const {
  return ReadNumber<int>(*this, key);
}

double NativeReply::Real(std::string_view key) const {
  return ReadNumber<double>(*this, key);
}

std::string NativeReply::OptionalText(std::string_view key) const {
  return m_members.contains(key) ? Text(key) : "";
}

std::shared_ptr<const Json> NativeReply::OptionalValue(std::string_view key) const {
  const Json* member = m_members.if_contains(key);
  return member && !member->is_null() ? std::make_shared<Json>(*member) : nullptr;
}

std::optional<SavePhotoResult> DecodeAlbumResult(std::string_view code) {
  using enum SavePhotoResult;
  return Decode<SavePhotoResult>(code, {{"", Success}, {"1", Failed_AccessRestrict}, {"2", Failed}});
}

std::optional<ADRevenueInfo> ReadRevenue(std::string_view message, RevenueKeys keys, std::string_view half) {
  if (message.empty()) return std::nullopt;
  try {
    const NativeReply reply(message);
    ADRevenueInfo info;
    info.adFormat = reply.Text(keys.adFormat);
    info.currency = reply.Text("currency");
    info.revenue = reply.Real(keys.revenue);
    info.adType = reply.Int("adType");
    info.netWorkName = reply.Text("netWorkName");
    return info;
  } catch (const JsonError& error) {
    Log::Error("{}: OnADRevenueMsg(): Parse Error: errMsg = {}", half, error.what());
    return std::nullopt;
  }
}

}  // namespace hueloom
