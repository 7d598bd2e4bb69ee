/*
 * Changes a single value of a transform, a rect or a graphic. The three position setters share
 * SetLocalAxis, which reads the whole position, replaces one axis and writes it back.
 */
#include "framework/util/method_extensions.h"

#include "engine/ui/graphic.h"

namespace hueloom {
namespace {

// `axis` is an index into the vector: 0, 1 or 2.
void SetLocalAxis(Transform* transform, int axis, float value) {
  if (!transform) return;
  Vec3 position = transform->localPosition();
  position[axis] = value;
  transform->SetLocalPosition(position);
}

}  // namespace

void MethodExtensions::SetLocalPositionX(Transform* transform, float value) {
  SetLocalAxis(transform, 0, value);
}

void MethodExtensions::SetLocalPositionY(Transform* transform, float value) {
  SetLocalAxis(transform, 1, value);
}

void MethodExtensions::SetLocalPositionZ(Transform* transform, float value) {
  SetLocalAxis(transform, 2, value);
}

void MethodExtensions::SetAnchoredPositionY(RectTransform* rect, float value) {
  if (rect) rect->SetAnchoredPosition(kVertical, value);
}

void MethodExtensions::SetAlpha(Graphic* graphic, float alpha) {
  if (graphic) graphic->SetAlpha(Clamp01(alpha));
}

float MethodExtensions::GetAlpha(const Graphic* graphic) {
  // A missing graphic reads the same as a fully transparent one.
  return graphic ? graphic->color().a : 0;
}

}  // namespace hueloom
