#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace hueloom {

class Graphic;
class RectTransform;

// Shorthands that change one value of an object. Each ignores a missing target.
struct MethodExtensions {
  static void SetLocalPositionX(Transform* transform, float value);
  static void SetLocalPositionY(Transform* transform, float value);
  static void SetLocalPositionZ(Transform* transform, float value);
  static void SetAnchoredPositionY(RectTransform* rect, float value);
  // Clamped to 0..1.
  static void SetAlpha(Graphic* graphic, float alpha);
  static float GetAlpha(const Graphic* graphic);

  template <class T>
  static T* GetOrAddComponent(Component* beside) {
    return beside ? beside->sceneObject()->GetOrAddComponent<T>() : nullptr;
  }

  // For pointers to records that have a Clone().
  template <class Pointer>
  static std::vector<Pointer> CloneAll(const std::vector<Pointer>& list) {
    std::vector<Pointer> clones;
    clones.reserve(list.size());
    for (const Pointer& item : list) clones.push_back(item->Clone());
    return clones;
  }
};

}  // namespace hueloom
