#pragma once

#include "engine/ui/button.h"

namespace hueloom {

struct IBaseButtonItem {
  virtual ~IBaseButtonItem() = default;
  virtual void OnInit(Action btn_Act) = 0;
};

// For a component on a BaseButtonItem's own object.
struct IBaseButtonItem_Listener {
  virtual ~IBaseButtonItem_Listener() = default;
  virtual void OnAfterClicked() = 0;
};

// Base of compound buttons: a click runs the owner's action, then tells the listeners. It drives the Button
// on its object or else the first one below, and does nothing without one.
class BaseButtonItem : public UiComponent, public IBaseButtonItem {
 public:
  // Only the first call counts. A subclass calls this before its own set-up.
  void OnInit(Action btn_Act) override;
  // Replaces every click listener of the button, unless the action is empty.
  void ChangeBtnAct(Action btn_act);

 protected:
  BaseButtonItem() = default;

  bool haveInit = false;
  Ref<Button> btn_main;

 private:
  std::vector<Ref<IBaseButtonItem_Listener>> listeners;
};

}  // namespace hueloom
