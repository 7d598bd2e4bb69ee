#pragma once

#include <concepts>

namespace hueloom {

// A parameter that takes `true` or `false` and nothing else. A plain bool would also swallow the lambda or
// the pointer that was meant for the overload beside it.
class AnimateFlag {
 public:
  template <std::same_as<bool> Bool>
  constexpr AnimateFlag(Bool animate) : m_animate(animate) {}

  constexpr explicit operator bool() const { return m_animate; }

 private:
  bool m_animate;
};

}  // namespace hueloom
