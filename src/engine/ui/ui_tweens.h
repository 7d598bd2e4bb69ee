#pragma once

#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

// Tweens owned by what they change. A null target gives a tween that does nothing.
namespace hueloom {

class CanvasGroup;
class Graphic;
class Image;

Tween TweenFade(CanvasGroup* group, float alpha, float duration);
Tween TweenFade(Graphic* graphic, float alpha, float duration);
Tween TweenColor(Graphic* graphic, Color color, float duration);
Tween TweenFillAmount(Image* image, float amount, float duration);
Tween TweenAnchorPos(RectTransform* rect, Vec2 position, float duration);
Tween TweenAnchorPosX(RectTransform* rect, float x, float duration);
Tween TweenAnchorPosY(RectTransform* rect, float y, float duration);
Tween TweenSizeDelta(RectTransform* rect, Vec2 size, float duration);

}  // namespace hueloom
