/*
 * Decides as a drag begins whether the outer scroll area gets it too, and passes on the later
 * steps by that same decision.
 */
#include "views/gallery/mult_list_scroll_conflict.h"

#include <cmath>

namespace hueloom {

void MultListScrollConflict::OnBeginDrag(const PointerEventData& event) {
  // Fixed for the whole drag. A tie counts as vertical: (5, -5) gives Vertical, (-8, 3)
  // Horizontal.
  curDir =
      std::abs(event.delta.x) > std::abs(event.delta.y) ? GesTureType::Horizontal : GesTureType::Vertical;
  if (IsOthersDrag()) otherScrollRect->OnBeginDrag(event);
}

void MultListScrollConflict::OnDrag(const PointerEventData& event) {
  if (IsOthersDrag()) otherScrollRect->OnDrag(event);
}

void MultListScrollConflict::OnEndDrag(const PointerEventData& event) {
  if (IsOthersDrag()) otherScrollRect->OnEndDrag(event);
}

void MultListScrollConflict::OnWake() {
  if (!IsAutoSetOtherScrollRectDir || !otherScrollRect) return;
  // An outer area that scrolls both ways counts as vertical.
  if (otherScrollRect->vertical) {
    otherScrollRectDir = GesTureType::Vertical;
  } else if (otherScrollRect->horizontal) {
    otherScrollRectDir = GesTureType::Horizontal;
  }
}

}  // namespace hueloom
