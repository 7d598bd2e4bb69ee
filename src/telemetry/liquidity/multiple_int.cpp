/*
 * Keeps a set of small integers in two forms that change together: a 64-bit mask for membership
 * and equality, and a list for insertion order. Only the mask goes into JSON, so a set that is
 * read back lists its members in ascending order.
 */
#include "telemetry/liquidity/multiple_int.h"

#include "engine/codec/json.h"
#include "engine/core/log.h"

namespace hueloom::ZorvSpecialData {
namespace {

constexpr char kMaskKey[] = "MultipleIntValue";

}  // namespace

MultipleInt::MultipleInt(uint64_t mask) {
  for (int member = MinValue; member <= MaxValue; ++member) {
    if (mask & BitOf(member)) AddTarget(member);
  }
}

MultipleInt::MultipleInt(const std::vector<int>& members) {
  for (const int member : members) {
    if (member >= MinValue && member <= MaxValue && AddTarget(member)) continue;
    // A repeat fails here too: {3, 5, 3} stops at the second 3, and the members already added are
    // thrown away.
    Log::Error("List error, please check!");
    *this = MultipleInt();
    return;
  }
}

bool MultipleInt::AddTarget(int target) {
  if (Contains(target)) return false;
  mSrcData |= BitOf(target);
  mSrcList.push_back(target);
  return true;
}

bool MultipleInt::RemoveTarget(int target) {
  // The bit goes first, because the erase keeps just the members whose bit is still set.
  mSrcData &= ~BitOf(target);
  return std::erase_if(mSrcList, [this](int member) { return !Contains(member); }) > 0;
}

std::string MultipleInt::ToString() const {
  return fmt::to_string(fmt::join(mSrcList, ","));
}

Json ToJsonValue(const MultipleInt& set) {
  return JsonObject{{kMaskKey, set.MultipleIntValue()}};
}

void ReadJson(const Json& json, MultipleInt& set) {
  set = JsonGet<uint64_t>(json, kMaskKey);
}

}  // namespace hueloom::ZorvSpecialData
