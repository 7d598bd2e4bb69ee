#pragma once

namespace hueloom {

struct AdDefine {
  // The native side expects this text, not an empty one.
  static constexpr char kPlacement[] = "null";

  // The load switches, which only tests change. The native side loads ads by itself.
  static inline bool kSDKAutoLoadAdEnable = true;
  // When the game loads them: keep loading while only a low-ranked ad unit is ready.
  static inline bool kShouldTryLoadHighPriceAD = false;
};

}  // namespace hueloom
