#pragma once

#include "engine/scene/component.h"

namespace hueloom {

class CircleScrollTool;

// A sample of how a circular list is started. Assign the list before the object wakes.
class TestExample0 : public Component {
 public:
  Ref<CircleScrollTool> circleScroll;

 private:
  void OnWake() override;
};

}  // namespace hueloom
