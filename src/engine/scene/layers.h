#pragma once

#include <cstdint>
#include <string_view>

namespace hueloom {

using LayerMask = std::uint32_t;

// The 32 layers by which cameras and raycasts choose objects.
struct Layers {
  static constexpr int kDefault = 0;
  static constexpr int kUi = 5;
  static constexpr LayerMask kAll = ~LayerMask{0};

  // The layer of this name ("Default", "UI", ...). A new name takes the next free layer.
  static int Named(std::string_view name);

  static constexpr LayerMask Mask(int layer) { return LayerMask{1} << layer; }
  static LayerMask Mask(std::string_view name) { return Mask(Named(name)); }
};

}  // namespace hueloom
