#pragma once

#include "engine/ui/image.h"
#include "framework/window/base_window.h"

namespace hueloom {

// A cover with a progress bar that gathers speed as it chases a target. Progress runs from 0 to 100.
class Panel_BaseLoading : public BaseWindow {
 public:
  void SetTargetProgress(float target);

  // Called once per show, when the bar is full.
  Action onFinish;

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnBeforeShow(const UIWindowContextData&) override;
  // The bar asks for its frames while it is behind its target.
  void OnUpdate() override;
  void AskWhileBehind() const;

  Ref<Image> progressBar;
  float m_progress = 0;
  float m_target = 0;
  float m_speed = 0;
};

}  // namespace hueloom
