#pragma once

#include <optional>

namespace hueloom {

// What the loop still asks of its own accord, beside what `Frames` was asked: components that answer
// `Component::wantsNextFrame`.
struct FramePacing {
  // The loop's side: `Frames::TakeDue`, or 0 when one of those wants the next frame.
  static std::optional<double> TakeDue();
};

}  // namespace hueloom
