#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace hueloom {

// The game's randomness, for the main thread. Not for secrets: a test can seed it.
struct Random {
  static void Seed(std::uint32_t seed);

  static float Value();                       // [0, 1)
  static float Range(float low, float high);  // [low, high)
  static int Range(int low, int high);        // [low, high), or low when that is empty

  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }
};

}  // namespace hueloom
