#include "engine/application/frame_pacing.h"

#include <algorithm>
#include <vector>

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace hueloom {
namespace {

struct Demands : std::vector<bool (*)()> {};

}  // namespace

std::optional<double> FramePacing::TakeDue() {
  const std::optional<double> due = Frames::TakeDue();
  if (Tweens::AnyPlaying() || World::AnyWantsNextFrame() ||
      std::ranges::any_of(Immortal<Demands>(), [](auto isActive) { return isActive(); })) {
    return 0.0;
  }
  return due;
}

FrameDemand::FrameDemand(bool (*isActive)()) {
  Immortal<Demands>().push_back(isActive);
}

}  // namespace hueloom
