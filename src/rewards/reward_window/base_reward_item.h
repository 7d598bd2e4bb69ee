#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hueloom {

class CanvasGroup;
class RectTransform;
class Text;

// Bits: a window's parameter may hold several, an item holds one.
enum class RewardItemType { DailyWands = 4, NormalWands = 8 };

struct RewardItemPair {
  RewardItemType itemType{};
  int count = 0;
};

// One reward of the reward window: a picture and its count, and the glow that flies off in their place.
class BaseRewardItem : public Component {
 public:
  // Takes its own rectangle and canvas group, unless the template assigned others.
  BaseRewardItem* OnInit();
  void Refresh(const RewardItemPair& pair);

  CanvasGroup* Cg() const { return cg; }
  RectTransform* Rect() const { return rect; }

  void SetOn() { sceneObject()->SetActive(true); }
  void SetOff() { sceneObject()->SetActive(false); }
  void SetEffectOn() { SetEffect(true); }
  void SetEffectOff() { SetEffect(false); }

  // With next to no time, or nothing to change, these make no tween and call `finished` at once.
  // The slots are above, left, right and below the centre; any other number is the centre.
  Tween DoAnchorPosAni(int markPos, float t, Action finished = {});
  Tween DoAnchorPosAni(Vec2 target, float t, Action finished = {});
  Tween DoLocalScaleAni(float v, float t, Action finished = {});
  Tween DoFadeAni(float v, float t, Action finished = {});

  Ref<CanvasGroup> cg;
  Ref<RectTransform> rect;
  Ref<Text> txt_main;
  Ref<SceneObject> obj_effect;
  RewardItemType itemType = RewardItemType::NormalWands;

 private:
  void SetEffect(bool on);
};

}  // namespace hueloom
