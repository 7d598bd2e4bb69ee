#pragma once

#include "engine/ui/ui_component.h"

namespace hueloom {

// Clips the drawing and the hits of everything below its object to the object's upright rectangle. The
// object's own graphic, with its shadow, is left whole.
class RectMask2D final : public UiComponent {
 public:
  RectMask2D* AsRectMask() override { return this; }

  // Rounds the clip, with smooth edges; graphics with a material of their own are still clipped square.
  float cornerRadius() const { return m_cornerRadius; }
  void SetCornerRadius(float radius) { Change(m_cornerRadius, radius); }

  void ModifyScope(UiScope& scope) override;

  // As of the last rebuild, in the root canvas's space.
  const Rect& canvasRect() const { return m_canvasRect; }
  float canvasRadius() const { return m_canvasRadius; }

 private:
  float m_cornerRadius = 0;
  Rect m_canvasRect;
  float m_canvasRadius = 0;
};

}  // namespace hueloom
