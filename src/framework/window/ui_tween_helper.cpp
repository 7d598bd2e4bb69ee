/*
 * Builds each enter or exit animation as one tween sequence on the panel, with the scale or
 * position tweens and the mask's fade on a shared timeline. Enter functions set the starting pose
 * at once and animate towards rest; exit functions animate away from it. Where an opening reads
 * its fade target from the mask itself, the matching close puts that opacity back at its end, or
 * the next opening would fade in to 0.
 */
#include "framework/window/ui_tween_helper.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "framework/util/game_util.h"
#include "framework/util/method_extensions.h"

namespace hueloom {
namespace {

// Overshoot on top of the panel's own scale: a panel at 1 swells to 1.1 in x and y, while z stays
// as it is.
constexpr Vec3 kBump{0.1f, 0.1f, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr float kSheetSeconds = 0.2f;

// Both take a canvas group or a graphic, which may be missing.
template <class Fadeable>
void AddFade(const Sequence& sequence, Fadeable* target, float alpha, float start, float seconds,
             Ease ease = Ease::OutQuad) {
  if (target) sequence.Insert(start, TweenFade(target, Clamp01(alpha), seconds).SetEase(ease));
}

template <class Fadeable>
void AddFadeIn(const Sequence& sequence, Fadeable* target, float alpha, float seconds,
               Ease ease = Ease::OutQuad) {
  // The fade then starts from 0, whatever the opacity was.
  if (target) target->SetAlpha(0);
  AddFade(sequence, target, alpha, 0, seconds, ease);
}

// Puts the mask's present opacity back when it is called.
Action MaskRestorer(Graphic* mask) {
  // The opacity is read here, as the closure is built, so this has to be called before the fade
  // has changed it.
  return [mask = Ref<Graphic>(mask), alpha = MethodExtensions::GetAlpha(mask)] {
    MethodExtensions::SetAlpha(mask, alpha);
  };
}

}  // namespace

void UITweenHelper::PopupOpen(Transform* bg, Graphic* bgMask, float bgMaskAlpha, Action onComplete) {
  bg->SetLocalScale(0.7f);
  const Sequence sequence(bg);
  sequence.Insert(0, TweenScale(bg, 1, 0.25f).SetEase(Ease::OutBack));
  AddFadeIn(sequence, bg->GetComponent<CanvasGroup>(), 1, 0.21f, Ease::OutCubic);
  AddFadeIn(sequence, bgMask, bgMaskAlpha, 0.21f, Ease::OutCubic);
  sequence.SetRealTime().OnComplete(std::move(onComplete));
}

void UITweenHelper::PopupClose(Transform* bg, Graphic* bgMask, Action onComplete) {
  const Sequence sequence(bg);
  sequence.Insert(0, TweenScale(bg, 0.85f, 0.25f).SetEase(Ease::InBack));
  // Starts late so as to end with the shrink: 0.08 + 0.17 = 0.25 s.
  AddFade(sequence, bg->GetComponent<CanvasGroup>(), 0, 0.08f, 0.17f, Ease::InCubic);
  AddFade(sequence, bgMask, 0, 0.08f, 0.17f, Ease::InCubic);
  sequence.SetRealTime().OnComplete([bg, onComplete = std::move(onComplete)] {
    // The shrink stopped at 0.85, so full size comes back before the callback runs.
    bg->SetLocalScale(1);
    if (onComplete) onComplete();
  });
}

void UITweenHelper::PopupOpen2(Transform* bg, Graphic* bgMask, Action onComplete) {
  bg->sceneObject()->SetActive(true);
  // Read before the next line shrinks the panel, since the spring ends at this scale: from 1, it
  // runs 0.5, 1.1, 1.
  const Vec3 scale = bg->localScale();
  bg->SetLocalScale({0.5f, 0.5f, 1});
  const Sequence sequence(bg);
  sequence.Append(TweenScale(bg, scale + kBump, 0.3f)).Append(TweenScale(bg, scale, 0.2f));
  // The argument is evaluated before AddFadeIn clears the mask, so the target is the opacity on
  // entry.
  AddFadeIn(sequence, bgMask, MethodExtensions::GetAlpha(bgMask), 0.3f);
  sequence.SetEase(Ease::InOutSine).SetRealTime().OnComplete(std::move(onComplete));
}

void UITweenHelper::PopupClose2(Transform* bg, Graphic* bgMask, Action onComplete) {
  const Vec3 scale = bg->localScale();
  const Sequence sequence(bg);
  sequence.Append(TweenScale(bg, scale + kBump, 0.2f)).Append(TweenScale(bg, Vec3(0, 0, 1), 0.3f));
  // Ends with the two scale steps: 0.08 + 0.42 = 0.2 + 0.3 s.
  AddFade(sequence, bgMask, 0, 0.08f, 0.42f);
  sequence.SetEase(Ease::InOutSine)
      .SetRealTime()
      .OnComplete([=, onComplete = std::move(onComplete), restoreMask = MaskRestorer(bgMask)] {
        // Inactive first, so that the jump back to full scale is not seen.
        bg->sceneObject()->SetActive(false);
        bg->SetLocalScale(scale);
        // Before the callback, which may open the dialog again and so read the mask's opacity.
        restoreMask();
        if (onComplete) onComplete();
      });
}

void UITweenHelper::ScreenRightToCenter(Transform* transform, Graphic* bgMask, Action onFinish) {
  MethodExtensions::SetLocalPositionX(transform, GameUtil::GetUICanvasSize().x);
  const Sequence sequence(transform);
  sequence.Insert(0, TweenLocalMove(transform, Axis::X, 0, kSlideSeconds));
  AddFadeIn(sequence, bgMask, MethodExtensions::GetAlpha(bgMask), kSlideSeconds);
  sequence.OnComplete(std::move(onFinish));
}

void UITweenHelper::ScreenCenterToRight(Transform* transform, Graphic* bgMask, Action onFinish) {
  MethodExtensions::SetLocalPositionX(transform, 0);
  const Sequence sequence(transform);
  sequence.Insert(0, TweenLocalMove(transform, Axis::X, GameUtil::GetUICanvasSize().x, kSlideSeconds));
  AddFade(sequence, bgMask, 0, 0, kSlideSeconds);
  sequence.OnComplete([=, onFinish = std::move(onFinish), restoreMask = MaskRestorer(bgMask)] {
    if (onFinish) onFinish();
    MethodExtensions::SetLocalPositionX(transform, 0);
    restoreMask();
  });
}

void UITweenHelper::SheetOpen(RectTransform* sheet, Graphic* bgMask, Action onFinish) {
  // The start position needs the settled height: a sheet 400 high starts at y = -400.
  sheet->RebuildLayout();
  sheet->SetAnchoredPosition(kVertical, -sheet->size().y);
  const Sequence sequence(sheet);
  sequence.Insert(0, TweenAnchorPosY(sheet, 0, kSheetSeconds));
  AddFadeIn(sequence, bgMask, MethodExtensions::GetAlpha(bgMask), kSheetSeconds);
  sequence.OnComplete(std::move(onFinish));
}

void UITweenHelper::SheetClose(RectTransform* sheet, Graphic* bgMask, Action onFinish) {
  const Sequence sequence(sheet);
  // The sheet is left down there; SheetOpen sets its own start.
  sequence.Insert(0, TweenAnchorPosY(sheet, -sheet->size().y, kSheetSeconds));
  AddFade(sequence, bgMask, 0, 0, kSheetSeconds);
  sequence.OnComplete([onFinish = std::move(onFinish), restoreMask = MaskRestorer(bgMask)] {
    restoreMask();
    if (onFinish) onFinish();
  });
}

}  // namespace hueloom
