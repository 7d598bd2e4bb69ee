#pragma once

namespace hueloom {

// Three values that travel together.
template <class T, class K, class W>
struct NrvThree {
  T t{};
  K k{};
  W w{};

  bool operator==(const NrvThree&) const = default;
};

}  // namespace hueloom
