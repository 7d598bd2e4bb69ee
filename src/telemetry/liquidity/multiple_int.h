#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom::ZorvSpecialData {

// A set of the integers 0 to 63 that remembers the order of insertion. It is stored as its bit mask.
class MultipleInt {
 public:
  static constexpr int MinValue = 0;
  static constexpr int MaxValue = 63;

  MultipleInt(uint64_t mask = 0);
  // Empty, and an error line, when a member is out of range or repeated.
  explicit MultipleInt(const std::vector<int>& members);

  // These two answer whether the set changed.
  bool AddTarget(int target);
  bool RemoveTarget(int target);
  bool Contains(int target) const { return mSrcData & BitOf(target); }

  uint64_t MultipleIntValue() const { return mSrcData; }
  std::vector<int> GetMultipleArray() const { return mSrcList; }
  std::string ToString() const;
  bool operator==(const MultipleInt& other) const { return mSrcData == other.mSrcData; }

 private:
  static uint64_t BitOf(int target) { return uint64_t{1} << (target & MaxValue); }

  uint64_t mSrcData = 0;
  std::vector<int> mSrcList;
};

Json ToJsonValue(const MultipleInt& set);
void ReadJson(const Json& json, MultipleInt& set);

}  // namespace hueloom::ZorvSpecialData
