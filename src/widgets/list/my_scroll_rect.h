/*
 * A scroll rect that raises an event for the start, the steps and the end of a drag; the base
 * class handles the callback first, so listeners find the state it left.
 */
#pragma once

#include "engine/ui/scroll_rect.h"

namespace hueloom {

// A plain scroll rect whose drags can be watched.
class MyScrollRect : public ScrollRect {
 public:
  Event<PointerEventData> onBeginDrag;
  Event<PointerEventData> onDrag;
  Event<PointerEventData> onEndDrag;

  void OnBeginDrag(const PointerEventData& event) override {
    ScrollRect::OnBeginDrag(event);
    onBeginDrag.Raise(event);
  }
  void OnDrag(const PointerEventData& event) override {
    ScrollRect::OnDrag(event);
    onDrag.Raise(event);
  }
  void OnEndDrag(const PointerEventData& event) override {
    ScrollRect::OnEndDrag(event);
    onEndDrag.Raise(event);
  }
};

}  // namespace hueloom
