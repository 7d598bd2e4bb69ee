#pragma once

#include "framework/core/nrv_three.h"

// An achievement is a group and a number within it. The numbers are in saves and cloud records: never reuse
// one.
namespace hueloom {

enum class AchievementCategroy { Common = 1, Extra = 2, Challenge = 3, Fun = 4 };

// The numbers of each group. They are plain enums because they travel as `int smallCategory`.
struct AchievementCategory_Common {
  enum Value {
    KeepLoginApp = 1,
    ActiveDay,
    FinishedPic_Total,
    FinishedPic_Irregular,
    FinishedPic_Nature,
    FinishedPic_Animals,
    FinishedPic_CharmingHouses,
    FinishedPic_Interiors,
    FinishedPic_Colors,
    FinishedPic_Flowers,
    FinishedPic_Birds,
    FinishedPic_Travel,
    FinishedPic_Places,
    FinishedPic_Art,
    FinishedPic_Food,
    FinishedPic_Objects,
    FinishedPic_Drawings,
    FinishedPic_Pets,
  };
};

struct AchievementCategory_Extra {
  enum Value { GetHint = 1, UseHint, DownOrShare, HideNumberAndPaint };
};

struct AchievementCategory_Challenge {
  enum Value { KeepLoginAppAndFinishedPic = 1, FinishedChunks };
};

struct AchievementCategory_Fun {
  enum Value { FinishedChunkAreas = 1, FinishedAllChunkAreasBefore };
};

struct AchievementResult {
  AchievementCategroy bigCategory{};
  int smallCategory = 0;

  bool operator==(const AchievementResult&) const = default;
};

// One level of one achievement: the group, the number within it, and the level from 1.
using AchievementLevel = NrvThree<AchievementCategroy, int, int>;

}  // namespace hueloom
