/*
 * Builds the home window from the two panels and a menu row along the bottom edge. One loop fills
 * m_tabs and makes each panel's menu item from the type the panel itself reports, so panels, tabs
 * and menu share one order.
 */
#include "engine/kit/kit.h"
#include "framework/window/ui_manager.h"
#include "views/gallery/new_gallery_window.h"
#include "views/main/game_main_window_menu_item.h"
#include "views/main/panel_game_main_view.h"
#include "views/mine/new_painted_window.h"

namespace hueloom {
namespace {

constexpr float kMenuHeight = 176;

const UIResPathAttribute<Panel_GameMainView> kWindow("UI/Prefabs/MainView/Panel_GameMainView");

}  // namespace

void Panel_GameMainView::BuildLayout(RectTransform* root) {
  using namespace kit;
  Nodes panels = {
      NewGalleryWindow::Build(),
      NewPaintedWindow::Build(),
  };
  Nodes menuItems;
  for (Node& panel : panels) {
    // Valid only until the next emplace_back, which may move the tabs.
    Tab& tab = m_tabs.emplace_back();
    // Hidden until the window shows the current one.
    panel.Hidden().As(tab.root).As(tab.panel);
    menuItems.push_back(
        GameMainWindowMenuItem::Build(tab.panel->GetGameMainPanelType()).Grow().As(tab.menuItem));
  }

  Root(root->sceneObject())
      .Add(panels)
      .Add({
          Row(menuItems)
              .Gap(0)
              .FillWidth()
              .Height(kMenuHeight)
              .At(Anchor::LowerCenter)
              .Background(theme::kCard)
              .Shadow({theme::kInk.WithAlpha(0.08f), {0, 2}, 14})
              .As("bottomMenuRt", bottomMenuRt),
      });
}

}  // namespace hueloom
