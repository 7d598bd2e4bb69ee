#pragma once

#include <type_traits>

#include "engine/ui/rect_transform.h"

namespace hueloom {

class Canvas;
class Graphic;
class RectMask2D;
class ScrollLayer;

// What a UI object inherits from those above it.
struct UiScope {
  Mat4 toCanvas{1};  // From the object's space to the root canvas's.
  float alpha = 1;
  int sortingOrder = 0;
  std::optional<Rect> clip;  // In the root canvas's space.
  Ref<RectMask2D> roundedMask;
  bool blocksRaycasts = true;
  bool raycasterEnabled = true;
  // Of a list above, until its content is reached: the layer that draws that content while it moves.
  ScrollLayer* layerAhead = nullptr;
  // Drawn through a list's layer rather than on its own; it still takes hits.
  bool inLayer = false;
};

// Base of the components that live on a rectangle below a canvas.
class UiComponent : public Component {
 public:
  RectTransform* rectTransform() const { return RectTransform::Of(sceneObject()); }
  // The nearest canvas on this object or above it, or null.
  Canvas* canvas() const;

  // Called while the component is enabled, to change how its object and all below it are drawn and hit.
  virtual void ModifyScope(UiScope& /*scope*/) {}

  UiComponent* AsUiComponent() final { return this; }
  // What the canvas asks of every component as it gathers its tree, each answered without a cast.
  virtual Graphic* AsGraphic() { return nullptr; }
  virtual RectMask2D* AsRectMask() { return nullptr; }
  virtual bool isCanvas() const { return false; }
  // Of a list whose content moves and is drawn through a layer now.
  virtual ScrollLayer* movingLayer() { return nullptr; }

 protected:
  // Stores a setting, and has the canvas rebuilt if that changed it.
  template <class T>
  bool Change(T& setting, const std::type_identity_t<T>& value) {
    if (setting == value) return false;
    setting = value;
    if (sceneObject()) sceneObject()->Touch();
    return true;
  }

  // The same for a setting that sizes or places something.
  template <class T>
  bool ChangeLayout(T& setting, const std::type_identity_t<T>& value) {
    if (!Change(setting, value)) return false;
    if (sceneObject()) rectTransform()->MarkLayoutDirty();
    return true;
  }
};

}  // namespace hueloom
