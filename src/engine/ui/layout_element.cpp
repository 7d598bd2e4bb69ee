/*
 * Works out how large an object asks to be along one axis, and resizes an object to that answer.
 * Layout groups call MeasureLayout on their children; ContentSizeFitter calls it on its own
 * object.
 */
#include "engine/ui/layout_element.h"

namespace hueloom {

LayoutSize MeasureLayout(const RectTransform* rect, RectAxis axis) {
  const LayoutElement* element = nullptr;
  const ILayoutContent* content = nullptr;
  for (const auto& component : rect->sceneObject()->components()) {
    if (!component->enabled()) continue;
    if (!element) element = dynamic_cast<const LayoutElement*>(component.get());
    if (!content) content = dynamic_cast<const ILayoutContent*>(component.get());
  }

  const auto fixed = [](float size) { return LayoutSize{size, size}; };
  if (!element) return content ? content->MeasureContent(axis) : fixed(rect->size()[axis]);

  LayoutSize size;
  // Reads the current width, so the horizontal pass must have run: a width of 160 at ratio 2 asks
  // for a height of 80. Returns before the minimum and the weight are applied.
  if (axis == kVertical && element->m_aspectRatio > 0) {
    return fixed(rect->size().x / element->m_aspectRatio);
  } else if (element->m_preferred[axis] >= 0) {
    size = fixed(element->m_preferred[axis]);
  } else if (content) {
    size = content->MeasureContent(axis);
  } else if (element->m_flexible[axis] <= 0 && element->m_min[axis] < 0) {
    // An element that sets only a minimum or a weight skips this and starts from 0.
    size = fixed(rect->size()[axis]);
  }
  if (element->m_min[axis] >= 0) size.min = element->m_min[axis];
  size.preferred = std::max(size.preferred, size.min);
  size.flexible = element->m_flexible[axis];
  return size;
}

void ContentSizeFitter::ApplyLayout(RectAxis axis) {
  if (m_fit[axis])
    rectTransform()->SetSizeWithCurrentAnchors(axis, MeasureLayout(rectTransform(), axis).preferred);
}

}  // namespace hueloom
