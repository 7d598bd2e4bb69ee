#pragma once

#include "engine/ui/ui_component.h"

namespace hueloom {

// Fades, disarms or makes untouchable its object and everything below it. Nested groups combine.
class CanvasGroup final : public UiComponent {
 public:
  // At 0 nothing is drawn, but hits are still taken.
  float alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { Change(m_alpha, Clamp01(alpha)); }
  // Off: buttons still take hits, and ignore them.
  bool interactable() const { return m_interactable; }
  void SetInteractable(bool on) { m_interactable = on; }
  // Off: hits go through to what lies behind.
  bool blocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { Change(m_blocksRaycasts, on); }

  void ModifyScope(UiScope& scope) override {
    scope.alpha *= m_alpha;
    scope.blocksRaycasts &= m_blocksRaycasts;
  }

 private:
  float m_alpha = 1;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
};

}  // namespace hueloom
