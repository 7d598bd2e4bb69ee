#pragma once

#include "app/events/menu_types.h"

namespace hueloom {

// Implemented by a component on the root of each full-screen panel of the main view, which activates and
// moves that root.
class IGameMainPanel {
 public:
  virtual ~IGameMainPanel() = default;

  virtual GameMainPanelType GetGameMainPanelType() const = 0;

  // Once each, while the panel is still inactive. By the second, the main view has its size and its menu.
  virtual void PanelInit() = 0;
  virtual void OnPanelInitEnd() = 0;
  // The player tapped the menu item of the panel that is already showing.
  virtual void SetToTop() = 0;

  // Around a switch of panels, and around the main view's own show and hide.
  virtual void OnBeforeShow() {}
  virtual void OnAfterShow() {}
  virtual void OnBeforeHide() {}
  virtual void OnAfterHide() {}
  virtual void OnPanelDestory() {}
};

}  // namespace hueloom
