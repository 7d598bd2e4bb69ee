#pragma once

#include <optional>

namespace hueloom {

// What the loop still asks of its own accord, beside what `Frames` was asked: tweens, components that answer
// `Component::wantsNextFrame`, and the systems that define a `FrameDemand`.
struct FramePacing {
  // The loop's side: `Frames::TakeDue`, or 0 when one of those wants the next frame.
  static std::optional<double> TakeDue();
};

// Define one at namespace scope for a system that needs frames at the target rate while `isActive` answers
// true, such as one that polls work in flight.
struct FrameDemand {
  explicit FrameDemand(bool (*isActive)());
};

}  // namespace hueloom
