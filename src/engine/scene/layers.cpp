/*
 * Maps layer names to numbers from 0 to 31, giving a name its number the first time it is asked
 * for.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace hueloom {

int Layers::Named(std::string_view name) {
  constexpr int kFirstFree = 8;
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> builtIn;
    builtIn[kDefault] = "Default";
    builtIn[kUi] = "UI";
    return builtIn;
  }();

  auto slot = std::ranges::find(names, name);
  if (slot == names.end()) {
    // New names start at 8, so 24 of them fit before this throws.
    slot = std::find(names.begin() + kFirstFree, names.end(), "");
    if (slot == names.end()) throw std::length_error("No layer is left for " + std::string(name));
    *slot = name;
  }
  return static_cast<int>(slot - names.begin());
}

}  // namespace hueloom
