#pragma once

#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace hueloom {

// How large the root of a template comes out.
struct TemplateShape {
  Vec2 anchorSpan{0};
  Vec2 sizeDelta{0};

  // A template is code, so the only way to learn this is to build it once. Keep the answer.
  static TemplateShape Of(const Template& recipe) {
    SceneObject* const sample = recipe.InstantiateInactive();
    const RectTransform* rect = RectTransform::Of(sample);
    const TemplateShape shape{rect->anchorMax() - rect->anchorMin(), rect->sizeDelta()};
    DestroyImmediate(sample);
    return shape;
  }

  Vec2 SizeIn(Vec2 parentSize) const { return anchorSpan * parentSize + sizeDelta; }
};

}  // namespace hueloom
