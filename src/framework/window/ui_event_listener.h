#pragma once

#include <functional>

#include "engine/ui/pointer_events.h"

namespace hueloom {

// Relays the clicks on an object that is no button.
class UIEventListener : public Component, public IPointerClickHandler {
 public:
  std::function<void(SceneObject*, const PointerEventData&)> onClick;

  // The object's relay, added when it has none. Null for no object.
  static UIEventListener* Get(SceneObject* object) {
    return object ? object->GetOrAddComponent<UIEventListener>() : nullptr;
  }

  void OnPointerClick(const PointerEventData& event) override {
    if (const auto callback = onClick) callback(sceneObject(), event);
  }
};

}  // namespace hueloom
