#pragma once

#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom {

// The progress of one picture, as stored.
struct PJigsawRecordData {
  int dataVersion = 1;
  std::string picNameID;
  // The chunk ids of the placed pieces.
  std::vector<int> finishedTiles;
};
BOOST_DESCRIBE_STRUCT(PJigsawRecordData, (), (dataVersion, picNameID, finishedTiles))

}  // namespace hueloom
