#pragma once

namespace hueloom {

enum class BottomMainMenuType { Gallery = 0, Mine = 1, Feature = 2, Daily = 3, Activity = 4 };

/// The panels of the main view.
enum class GameMainPanelType { Gallery = 0, Mine = 1 };

/// The list in which a picture is shown.
enum class PicViewType { Gallery = 0, MyPaint = 1 };

/// Converts between the entries of the bottom menu and the panels that they open.
struct GameMainPanelTypeTransfomer {
  static constexpr GameMainPanelType GetTransformedType(BottomMainMenuType menu) {
    return menu == BottomMainMenuType::Mine ? GameMainPanelType::Mine : GameMainPanelType::Gallery;
  }

  static constexpr BottomMainMenuType GetTransformedType(GameMainPanelType panel) {
    return panel == GameMainPanelType::Mine ? BottomMainMenuType::Mine : BottomMainMenuType::Gallery;
  }
};

}  // namespace hueloom
