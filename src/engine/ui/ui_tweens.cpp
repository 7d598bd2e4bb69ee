/*
 * Builds tweens of UI properties by pairing a getter with a setter. The public functions choose
 * the pair; TweenProperty checks the target, binds it to both and hands them to TweenTo. The
 * single-axis variants pass through TweenAnchorAxis on the way.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace hueloom {
namespace {

template <class Target, class Get, class Set, class T>
Tween TweenProperty(Target* target, Get get, Set set, T value, float duration) {
  if (!target) return {};
  // Both bound callables hold the raw target pointer. bind_front accepts member functions and
  // lambdas alike, as long as the target comes first.
  return TweenTo(target, std::bind_front(get, target), std::bind_front(set, target), value, duration);
}

Tween TweenAnchorAxis(RectTransform* rect, RectAxis axis, float position, float duration) {
  // The axis is captured by value, because the callables are used after this call has returned.
  const auto get = [axis](const RectTransform* target) { return target->anchoredPosition()[axis]; };
  const auto set = [axis](RectTransform* target, float value) { target->SetAnchoredPosition(axis, value); };
  return TweenProperty(rect, get, set, position, duration);
}

}  // namespace

Tween TweenFade(CanvasGroup* group, float alpha, float duration) {
  return TweenProperty(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween TweenFade(Graphic* graphic, float alpha, float duration) {
  const auto get = [](const Graphic* target) { return target->color().a; };
  return TweenProperty(graphic, get, &Graphic::SetAlpha, alpha, duration);
}

// The alpha is part of the value, so this moves the same opacity that the Graphic overload of
// TweenFade reads.
Tween TweenColor(Graphic* graphic, Color color, float duration) {
  return TweenProperty(graphic, &Graphic::color, &Graphic::SetColor, color, duration);
}

Tween TweenFillAmount(Image* image, float amount, float duration) {
  return TweenProperty(image, &Image::fillAmount, &Image::SetFillAmount, amount, duration);
}

Tween TweenAnchorPos(RectTransform* rect, Vec2 position, float duration) {
  // The lambda picks the Vec2 overload; the name of an overloaded member alone could not be
  // deduced as a template argument.
  const auto set = [](RectTransform* target, Vec2 value) { target->SetAnchoredPosition(value); };
  return TweenProperty(rect, &RectTransform::anchoredPosition, set, position, duration);
}

Tween TweenAnchorPosX(RectTransform* rect, float x, float duration) {
  return TweenAnchorAxis(rect, kHorizontal, x, duration);
}

Tween TweenAnchorPosY(RectTransform* rect, float y, float duration) {
  return TweenAnchorAxis(rect, kVertical, y, duration);
}

Tween TweenSizeDelta(RectTransform* rect, Vec2 size, float duration) {
  return TweenProperty(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, size, duration);
}

}  // namespace hueloom
