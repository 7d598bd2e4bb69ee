#pragma once

#include "engine/kit/node.h"

namespace hueloom {

// A pointing hand whose fingertip is the node's centre, with a UISkeletonPlayer. Its clips are "animation"
// (it presses), "animation2" (it lets go and fades) and "tap"; `loopingClip`, if given, plays by itself.
kit::Node GuideHand(const char* loopingClip = nullptr);

}  // namespace hueloom
