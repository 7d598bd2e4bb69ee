#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace hueloom {

// What buttons and toggles share. The touch area is that of the graphics on the object and below it. They
// shrink while pressed, in the drawing only: the transform is left to whoever animates it.
class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler,
                   public IPointerClickHandler {
 public:
  // Raised for every control that is clicked, before the control acts.
  static inline Event<Selectable*> onAnyClick;

  float pressedScale = 0.95f;
  float disabledAlpha = 0.45f;

  bool interactable() const { return m_interactable; }
  void SetInteractable(bool on) { Change(m_interactable, on); }
  // Also asks the canvas groups above.
  bool IsInteractable() const;
  // Pages that what the control opens will draw: held from the press until the finger lifts, so that they
  // load during the press and are there for the first frame of what opens.
  void HoldWhilePressed(std::vector<Ref<Texture>> textures) {
    HoldPressed(false);
    m_pressHeld = std::move(textures);
  }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;
  void ModifyScope(UiScope& scope) override;

 protected:
  virtual void OnClicked() = 0;
  void OnDisable() override;

 private:
  void ShowPressed(bool pressed);
  void HoldPressed(bool held);

  bool m_interactable = true;
  bool m_holding = false;
  std::vector<Ref<Texture>> m_pressHeld;
  float m_press = 0;
  Tween m_pressTween;
};

class Button : public Selectable {
 public:
  Event<> onClick;

 protected:
  void OnClicked() override { onClick.Raise(); }
};

}  // namespace hueloom
