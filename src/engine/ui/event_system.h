#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/pointer_events.h"

namespace hueloom {

// Turns each frame's touches and wheel into the events of pointer_events.h, before the updates run.
// It is part of the frame loop and needs no scene object. Main thread only.
struct EventSystem {
  // How far a finger must move before a drag begins.
  static inline float pixelDragThreshold = 10;
  // Off: no new presses are delivered.
  static inline bool enabled = true;

  // Every graphic that takes a hit at this screen point, topmost first; and only the topmost, if any.
  static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
  static RaycastResult Raycast(Vec2 screenPoint);

  static bool IsPointOverUi(Vec2 screenPoint) { return Raycast(screenPoint).sceneObject != nullptr; }
  // False for a finger that is not down in this frame.
  static bool IsPointerOverUi(int pointerId);

  // The nearest object from `start` upwards with an enabled Handler, or null.
  template <class Handler>
  static SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* object = start; object; object = object->parent()) {
      for (const auto& component : object->components()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
      }
    }
    return nullptr;
  }

  // Calls every enabled Handler on `target`, which may be null:
  //   EventSystem::Send(object, &IDragHandler::OnDrag, event);
  template <class Handler>
  static void Send(SceneObject* target, void (Handler::*call)(const PointerEventData&),
                   const PointerEventData& event) {
    if (!target) return;
    for (Component* component : target->GetComponents<Component>()) {
      auto* handler = dynamic_cast<Handler*>(component);
      if (!handler || component->isDestroyed() || !component->isActiveAndEnabled()) continue;
      Guarded("pointer event", [&] { (handler->*call)(event); });
    }
  }
};

}  // namespace hueloom
