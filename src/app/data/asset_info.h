#pragma once

#include <string>

#include "engine/codec/json_fwd.h"

namespace hueloom {

// Where a piece of downloadable content is, and its checksum.
struct AssetInfo {
  static const AssetInfo Empty;

  bool isMD5Valid() const { return !md5.empty(); }
  bool isUrlValid() const { return !url.empty(); }

  std::string md5{};
  std::string url{};
};
BOOST_DESCRIBE_STRUCT(AssetInfo, (), (md5, url))

inline const AssetInfo AssetInfo::Empty{};

}  // namespace hueloom
