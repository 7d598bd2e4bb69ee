#pragma once

#include <array>
#include <optional>

#include "engine/kit/kit.h"
#include "framework/window/base_ui_component.h"

namespace hueloom {

// The line that counts down to the next midnight of the game clock, when new puzzles arrive.
class GalleyTopCountDownComp : public BaseUIComponent {
 public:
  static kit::Node Build();

 private:
  void OnInit() override;
  void OnBeforeShow() override;
  // The clock's samples and the refresh interval ask for the frames in which the line changes.
  void LateUpdate() override;
  void FitToLanguage();
  void RefreshText();

  Ref<Text> txt;
  float m_timer = 0;
  // The hours, minutes and seconds that the line shows.
  std::optional<std::array<int, 3>> m_shown;
};

}  // namespace hueloom
