#pragma once

#include "engine/scene/transform.h"

namespace hueloom {

class Camera;

// A graphic under a point.
struct RaycastResult {
  Ref<SceneObject> sceneObject;
  Ref<Camera> camera;
  int sortingOrder = 0;
};

// One finger, from its press to its release. Positions are screen pixels from the bottom left.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 delta{0};  // Since the last frame.
  Vec2 pressPosition{0};
  Vec2 scrollDelta{0};  // Wheel notches; y is positive away from the user.

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<SceneObject> pointerPress;  // Took the press, and gets the release.
  Ref<SceneObject> pointerDrag;   // Gets the drag.
  bool dragging = false;

  // A handler may clear these: to have the drag begin at the first move, and to call off the click.
  mutable bool useDragThreshold = true;
  mutable bool eligibleForClick = false;

  Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }
};

// A component gets an event by implementing its interface. The event goes to the object that was hit or else
// the nearest one above it with such an enabled component, and there to every one of them.

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Goes to the object that took the press or the click: on release, or when another object's drag begins.
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Pressed and released on the same object, with no other object's drag in between.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// These two go to every object that a finger which is down comes over or leaves, and to those above it.
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};

// This one decides which object is dragged; the three after it go to that object.
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

// On the press, before it is known whether a drag follows.
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;
};

struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// The mouse wheel.
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& event) = 0;
};

}  // namespace hueloom
