#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/window/base_window.h"
#include "views/main/i_game_main_panel.h"

namespace hueloom {

class GameMainWindowMenuItem;

// The home window: the gallery and the player's works, one at a time, above a bottom menu. It is hidden
// during a puzzle but never destroyed, so the player comes back to what they left.
class Panel_GameMainView : public BaseWindow {
 public:
  // Null until the window has been created.
  static inline Ref<Panel_GameMainView> instance;
  // The panels are sliding.
  static inline bool isTweeningPanel = false;

  // False, with no switch, for a type without a panel. An animated switch is also refused during a slide,
  // unless `ignoreTween`, and for the panel that is showing, which scrolls to its top instead.
  bool ChangeSelectPanel(GameMainPanelType panelType, Action onTweenFinish = {}, bool ignoreTween = false,
                         bool playAnimation = true);
  GameMainPanelType GetCurSelectingPanelType() const;
  IGameMainPanel* GetPanel(GameMainPanelType panelType) const;

  void ReturnToTop() { current().panel->SetToTop(); }
  Vec3 GetMyPaintMenuItemWorldPosition() const;
  // In canvas units, from the bottom of the screen.
  float GetBottomMenuHeight() const;
  RectTransform* bottomMenu() const { return bottomMenuRt; }

 private:
  // A panel and the menu item that opens it.
  struct Tab {
    Ref<RectTransform> root;
    Ref<IGameMainPanel> panel;
    Ref<GameMainWindowMenuItem> menuItem;
  };

  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const UIWindowContextData&) override;
  void OnShow(const UIWindowContextData&) override;
  void OnAfterShow(const UIWindowContextData&) override;
  void OnBeforeHide(const UIWindowContextData&) override;
  void OnHide(const UIWindowContextData&) override;
  void OnAfterHide(const UIWindowContextData&) override;
  void OnDestroyWindow() override;
  void OnAndroidBackDown() override;
  // While a window covers the whole screen, the panel that it hides is put away.
  void OnCoverChanged(bool covered) override;

  const Tab& current() const { return m_tabs[curSelectingIndex]; }
  int IndexOf(GameMainPanelType panelType) const;
  void AdaptToTablet();
  void OnMenuItemClick(GameMainPanelType panelType);
  void Slide(int from, int to, Action onTweenFinish);
  void SwitchAtOnce(const Tab& from, const Tab& to);
  void RefreshAchievementRedPoint(bool force);

  Ref<RectTransform> bottomMenuRt;
  // In the order of the menu.
  std::vector<Tab> m_tabs;
  int curSelectingIndex = 0;
  Tween m_slide;
};

}  // namespace hueloom
