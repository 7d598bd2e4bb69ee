#pragma once

#include "engine/ui/scroll_rect.h"

// Two plain scroll rects on different axes, one inside the other, of which a drag must move only one.
// Recycling lists settle this among themselves and need none of it.
namespace hueloom {

class DragDirectionEvent;

// Ignores drags until it is given a router, or made normal.
class CustomDragScollRect : public ScrollRect {
 public:
  void SetDDE(DragDirectionEvent* dde);
  // For good, and whatever router it has.
  void SetNormal() { m_isNormalScrollRect = true; }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

  void OnBeginDrag_Custom(const PointerEventData& event) { ScrollRect::OnBeginDrag(event); }
  void OnDrag_Custom(const PointerEventData& event) { ScrollRect::OnDrag(event); }
  void OnEndDrag_Custom(const PointerEventData& event) { ScrollRect::OnEndDrag(event); }

 private:
  bool m_isNormalScrollRect = false;
  Ref<DragDirectionEvent> m_myDragDirectionEvent;
};

// Gives a whole gesture to the rect on whose axis it began, whichever of them was touched. A gesture for a
// rect that is missing is dropped.
class DragDirectionEvent final : public Component {
 public:
  enum class MoveDirection { Left, Up, Right, Down, None };

  // The axis of the current rect; the target has the other.
  bool m_ishorizontalScrollRect = false;
  // Unset: the one on this object.
  Ref<CustomDragScollRect> m_currentScrollRect;
  Ref<CustomDragScollRect> m_targetScrollRect;
  MoveDirection m_currentDirection = MoveDirection::None;

  // Takes over the drags of both rects. The owner calls it before the first one.
  void Init();
  // Where the last gesture began, in screen pixels.
  Vec2 beginPos() const { return m_beginPos; }

  void OnReceiveBeginDrag(const PointerEventData& event);
  void OnReceiveDrag(const PointerEventData& event);
  void OnReceiveEndDrag(const PointerEventData& event);

 private:
  void OnFirstFrame() override { FindCurrentScrollRect(); }
  void FindCurrentScrollRect();
  CustomDragScollRect* receiver() const;

  Vec2 m_beginPos{0};
};

}  // namespace hueloom
