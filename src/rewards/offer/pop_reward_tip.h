#pragma once

#include "engine/kit/node.h"
#include "engine/tween/tween.h"

namespace hueloom {

class Button;

// The badge of the wand offer. It slides in from the left edge of the play view, and out again when its ring
// has run down.
class PopRewardTip : public Component {
 public:
  // The badge, for a stack as wide as the screen; its lower edge is `bottom` above the stack's. Bind its
  // PopRewardTip.
  static kit::Node Build(float bottom);

  // A tap runs `click` and hides the badge.
  void Init(Action click);
  void OnBeforeShow() { Hide(false); }
  // `endingTime` is game time; one that is past shows nothing.
  void Show(float endingTime);
  void Hide(bool animate);

 private:
  // Its ring runs down in every frame while it shows.
  void Update() override;
  void SlideTo(float x);

  Ref<Button> btn_main;
  Ref<Image> img_progress;
  Ref<RectTransform> rect;
  double m_startTime = 0;
  double m_endingTime = 0;
  bool m_run = false;
  Tween m_slide;
};

}  // namespace hueloom
