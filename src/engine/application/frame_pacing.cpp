/*
 * Merges the components' wish for a next frame into the answer of Frames.
 */
#include "engine/application/frame_pacing.h"

#include "engine/core/frames.h"
#include "engine/scene/world.h"

namespace hueloom {

std::optional<double> FramePacing::TakeDue() {
  // Called before the components are asked, so it runs even when its answer gives way to 0.
  const std::optional<double> due = Frames::TakeDue();
  if (World::AnyWantsNextFrame()) return 0.0;
  return due;
}

}  // namespace hueloom
