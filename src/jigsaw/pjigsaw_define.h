#pragma once

#include <string_view>

namespace hueloom {

struct PJigsawDefine {
  static constexpr std::string_view kScene = "Jigsaw_poly";

  // The board and its pieces: all that the finish photograph shows.
  static constexpr std::string_view kLayer = "Jigsaw";
  // Pieces that are drawn above the windows.
  static constexpr std::string_view kOverlayLayer = "JigsawOverlay";
  // Numbers, sparkles and the like, which only the board camera shows.
  static constexpr std::string_view kDecorLayer = "JigsawDecor";
  // One for each camera that draws into a texture.
  static constexpr std::string_view kAOLayer = "JigsawAO";
  static constexpr std::string_view kGlowLayer = "JigsawGlow";
  static constexpr std::string_view kAreaMaskLayer = "JigsawAreaMask";
  static constexpr std::string_view kThumbnailLayer = "JigsawThumbnail";
};

// The board is painted from the back to the front, without a depth buffer. These are its sorting orders.
struct BoardOrder {
  enum : int {
    kBacking,
    kBackground,
    kRestingShadow,
    kRestingSides,
    kNumbers,  // In a narrow slot, the neighbour's side would cover part of the number.
    kRestingTops,
    kLightSweep,
    kLiftedShadow,
    kLiftedSides,
    kLiftedTops,
    kGlow,
    kEffects,
  };
};

}  // namespace hueloom
