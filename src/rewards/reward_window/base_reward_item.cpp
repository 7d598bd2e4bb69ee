/*
 * Wraps the move, scale and fade tweens of a reward so that each reports its end through one
 * callback, whether or not there is anything to animate. `OnInit` must run before them, as it
 * fills in the rectangle and canvas group they work on.
 */
#include "rewards/reward_window/base_reward_item.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "rewards/wands/prop_types.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

constexpr float kShortestTween = 0.01f;
constexpr Vec2 kSlots[] = {{0, 260}, {-260, 0}, {260, 0}, {0, -260}};

// On the short path `finished` runs before this returns, and the caller gets an empty Tween.
// Otherwise the ease set here is just a default, which the reward window replaces with its own
// curves.
Tween Animate(const Tween& tween, Ease ease, Action finished) {
  if (tween.isActive() && tween.duration() >= kShortestTween) {
    return tween.SetEase(ease).OnComplete(std::move(finished));
  }
  tween.Kill();
  if (finished) finished();
  return {};
}

}  // namespace

BaseRewardItem* BaseRewardItem::OnInit() {
  if (!cg) cg = GetComponent<CanvasGroup>();
  if (!rect) rect = RectTransform::Of(sceneObject());
  return this;
}

void BaseRewardItem::Refresh(const RewardItemPair& pair) {
  if (!txt_main) return;
  // A daily item shows its fixed number whatever the pair holds. For the others a count of 0 or
  // less reads "Wands x ?".
  const int count = pair.itemType == RewardItemType::DailyWands ? kDailyWandCount : pair.count;
  txt_main->SetText(LocalizeText("Wands x {0}", {count > 0 ? std::to_string(count) : "?"}));
}

void BaseRewardItem::SetEffect(bool on) {
  if (obj_effect) obj_effect->SetActive(on);
}

Tween BaseRewardItem::DoAnchorPosAni(int markPos, float t, Action finished) {
  // `std::ssize` is signed, so -1 compares correctly and gives the centre, as 4 does.
  const bool isSlot = markPos >= 0 && markPos < std::ssize(kSlots);
  return DoAnchorPosAni(isSlot ? kSlots[markPos] : Vec2(0), t, std::move(finished));
}

Tween BaseRewardItem::DoAnchorPosAni(Vec2 target, float t, Action finished) {
  return Animate(TweenAnchorPos(rect, target, t), Ease::OutCubic, std::move(finished));
}

Tween BaseRewardItem::DoLocalScaleAni(float v, float t, Action finished) {
  return Animate(TweenScale(rect, v, t), Ease::OutBack, std::move(finished));
}

Tween BaseRewardItem::DoFadeAni(float v, float t, Action finished) {
  return Animate(TweenFade(cg, v, t), Ease::Linear, std::move(finished));
}

}  // namespace hueloom
