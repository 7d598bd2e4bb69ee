#pragma once

#include "engine/input/screen.h"
#include "engine/scene/transform.h"

namespace hueloom {

// Shrinks its object on a screen that is narrower than the design, by as much as it is narrower.
class ScreenAdaptScaler : public Component {
 public:
  int designWidth = 1920;
  int designHeight = 1080;

  void Adapt() {
    const Vec2 share = Vec2(Screen::size()) / Vec2(designWidth, designHeight);
    transform()->SetLocalScale(std::min(1.0f, share.x / share.y));
  }

 private:
  void OnFirstFrame() override { Adapt(); }
};

}  // namespace hueloom
