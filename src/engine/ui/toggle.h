#pragma once

#include "engine/ui/button.h"

namespace hueloom {

// On or off; a click flips it.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return m_isOn; }
  void SetIsOn(bool on) {
    if (Set(on, false)) onValueChanged.Raise(on);
  }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

 protected:
  // For subclasses, to draw the new state.
  virtual void ShowState(bool /*animate*/) {}

  void OnClicked() override {
    Set(!m_isOn, true);
    onValueChanged.Raise(bool{m_isOn});
  }

 private:
  bool Set(bool on, bool animate) {
    if (!Change(m_isOn, on)) return false;
    ShowState(animate);
    return true;
  }

  bool m_isOn = false;
};

}  // namespace hueloom
