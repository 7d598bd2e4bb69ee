/*
 * Looks the canvas up anew on each call; nothing is cached.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/canvas.h"

namespace hueloom {

Canvas* UiComponent::canvas() const {
  return GetComponentInParent<Canvas>();
}

}  // namespace hueloom
