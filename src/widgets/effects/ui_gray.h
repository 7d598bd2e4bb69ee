#pragma once

#include "engine/ui/graphic.h"

namespace hueloom {

// Shows the graphic beside it in grey. All grey graphics share one material, so that they batch.
class UIGray final : public UiComponent {
 public:
  static Material* SharedMaterial();

  bool useGray() const { return m_UseGray; }
  void SetUseGray(bool useGray) {
    if (Change(m_UseGray, useGray)) Apply();
  }
  void Apply() { Show(m_UseGray); }

 private:
  void OnEnable() override { Apply(); }
  void OnDisable() override { Show(false); }
  void Show(bool gray);

  bool m_UseGray = true;
};

}  // namespace hueloom
