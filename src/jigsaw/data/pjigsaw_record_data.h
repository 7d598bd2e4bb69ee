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
  // The cut that they were placed on: the digest of its puzzle file. Empty in a record of an earlier build,
  // and in one that the cloud gave back.
  std::string cut;
};
BOOST_DESCRIBE_STRUCT(PJigsawRecordData, (), (dataVersion, picNameID, finishedTiles, cut))

}  // namespace hueloom
