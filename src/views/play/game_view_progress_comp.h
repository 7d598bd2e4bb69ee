#pragma once

#include "engine/kit/kit.h"
#include "framework/window/base_ui_component.h"

namespace hueloom {

// The progress bar above the strip. Its own rectangle is the track.
class GameViewProgressComp : public BaseUIComponent {
 public:
  static constexpr float kHeight = 16;

  static kit::Node Layout();

  // From 0 to 1. The label never shows less than 1 %, nor 100 % before the end.
  void SetProgress(float value);
  void SetProgress(int cur, int total) { SetProgress(total > 0 ? static_cast<float>(cur) / total : 0); }

 private:
  Ref<RectTransform> progress;
  Ref<Text> tip;
};

}  // namespace hueloom
