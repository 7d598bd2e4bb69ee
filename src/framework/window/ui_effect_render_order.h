#pragma once

#include "framework/window/ui_tools.h"

namespace hueloom {

// Lets the particle system on its object take part in its window's sorting.
class UIEffectRenderOrder : public Component, public IRenderOrder {
 public:
  // 0 without a particle system.
  int sortingOrder() const override;
  void SetSortingOrder(int order) override;
};

}  // namespace hueloom
