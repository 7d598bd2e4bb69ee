#pragma once

#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom {

enum class AnimType { Loop = 0, PingPong = 1 };
BOOST_DESCRIBE_ENUM(AnimType, Loop, PingPong)

// A picture's frame animation: the JSON file that comes first in its bundle.
struct APFrameAnimData {
  int fps = 10;
  AnimType animType = AnimType::PingPong;
  // The frames in order, by their names in the same bundle.
  std::vector<std::string> textures;
};
BOOST_DESCRIBE_STRUCT(APFrameAnimData, (), (fps, animType, textures))

}  // namespace hueloom
