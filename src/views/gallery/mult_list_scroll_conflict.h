#pragma once

#include "engine/ui/scroll_rect.h"

namespace hueloom {

// On a scroll area inside another: also hands the outer one a drag that begins in that one's direction.
class MultListScrollConflict : public Component,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IEndDragHandler {
 public:
  enum class GesTureType { Horizontal = 0, Vertical = 1, Other = 2 };

  void SetOtherSrollRectType(GesTureType direction) { otherScrollRectDir = direction; }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

  Ref<ScrollRect> otherScrollRect;
  // On waking, take the direction from the outer area.
  bool IsAutoSetOtherScrollRectDir = true;

 private:
  void OnWake() override;
  bool IsOthersDrag() const { return otherScrollRect && curDir == otherScrollRectDir; }

  GesTureType otherScrollRectDir = GesTureType::Other;
  GesTureType curDir = GesTureType::Other;
};

}  // namespace hueloom
