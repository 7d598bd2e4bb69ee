#pragma once

#include <boost/describe/enum.hpp>

#include "framework/util/date_time.h"

namespace hueloom {

enum class PropType { Wand = 0 };
BOOST_DESCRIBE_ENUM(PropType, Wand)

// Why a count changed. The numbers 3 to 5 are reserved.
enum class PropChangedReason {
  Editor = 0,
  Use = 1,
  WatchVideo = 2,
  PopReward = 6,
  DailyWandsReward = 7,
  ShopDailyFreeGift = 8,
  ShopWatchVideo = 9,
  Achievement = 10,
};

// A count and when it last changed, as exchanged with the cloud copy.
struct PropInfo {
  int count = 0;
  DateTime dt;
};

inline constexpr int kDailyWandCount = 3;

}  // namespace hueloom
