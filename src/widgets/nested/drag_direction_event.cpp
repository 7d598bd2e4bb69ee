/*
 * Routes drags between two scroll rects by the direction in which the gesture starts. Each rect
 * forwards its drag events to the shared router, which picks a receiver and calls that rect's
 * _Custom methods. Those go straight to the ScrollRect base, so an event doesn't come back to the
 * router.
 */
#include "widgets/nested/drag_direction_event.h"

namespace hueloom {

void CustomDragScollRect::SetDDE(DragDirectionEvent* dde) {
  m_myDragDirectionEvent = dde;
}

void CustomDragScollRect::OnBeginDrag(const PointerEventData& event) {
  if (m_isNormalScrollRect) return OnBeginDrag_Custom(event);
  if (m_myDragDirectionEvent) m_myDragDirectionEvent->OnReceiveBeginDrag(event);
}

void CustomDragScollRect::OnEndDrag(const PointerEventData& event) {
  if (m_isNormalScrollRect) return OnEndDrag_Custom(event);
  if (m_myDragDirectionEvent) m_myDragDirectionEvent->OnReceiveEndDrag(event);
}

void CustomDragScollRect::OnDrag(const PointerEventData& event) {
  if (m_isNormalScrollRect) return OnDrag_Custom(event);
  if (m_myDragDirectionEvent) m_myDragDirectionEvent->OnReceiveDrag(event);
}

void DragDirectionEvent::FindCurrentScrollRect() {
  if (!m_currentScrollRect) m_currentScrollRect = GetComponent<CustomDragScollRect>();
}

void DragDirectionEvent::Init() {
  FindCurrentScrollRect();
  // Either rect may be null; the one that exists is still routed.
  for (CustomDragScollRect* rect : {m_currentScrollRect, m_targetScrollRect}) {
    if (rect) rect->SetDDE(this);
  }
}

// Picks the current rect when the drag's axis matches its own, otherwise the target. With
// m_ishorizontalScrollRect true, Left gives the current rect and Up gives the target.
CustomDragScollRect* DragDirectionEvent::receiver() const {
  const bool sideways =
      m_currentDirection == MoveDirection::Left || m_currentDirection == MoveDirection::Right;
  return sideways == m_ishorizontalScrollRect ? m_currentScrollRect : m_targetScrollRect;
}

void DragDirectionEvent::OnReceiveBeginDrag(const PointerEventData& event) {
  m_beginPos = event.position;
  // Equal parts count as sideways, and a zero delta ends up as Left.
  if (std::abs(event.delta.y) > std::abs(event.delta.x)) {
    m_currentDirection = event.delta.y > 0 ? MoveDirection::Up : MoveDirection::Down;
  } else {
    m_currentDirection = event.delta.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  }
  if (CustomDragScollRect* rect = receiver()) rect->OnBeginDrag_Custom(event);
}

void DragDirectionEvent::OnReceiveDrag(const PointerEventData& event) {
  // The direction is set only at the start, so a drag that bends later stays with the same rect.
  if (CustomDragScollRect* rect = receiver()) rect->OnDrag_Custom(event);
}

void DragDirectionEvent::OnReceiveEndDrag(const PointerEventData& event) {
  if (CustomDragScollRect* rect = receiver()) rect->OnEndDrag_Custom(event);
}

}  // namespace hueloom
