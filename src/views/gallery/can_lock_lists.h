#pragma once

#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "widgets/list/gallery_scroll_view.h"
#include "widgets/list/page_view.h"

namespace hueloom {

// Locks all lockable lists at once, so that a finger that rests on a cell can move without scrolling.
class CanLockScrollRectCtrl : public Singleton<CanLockScrollRectCtrl> {
 public:
  void SwitchLock(bool lockFlag) {
    m_HaveLock = lockFlag;
    onLockSwitched.Raise(lockFlag);
  }
  void OnLongPress() { m_HaveDragAfterLongPress = false; }
  void OnDragBegin() { m_HaveDragAfterLongPress |= m_HaveLock; }

  bool HaveLock() const { return m_HaveLock; }
  bool HaveDragAfterLongPress() const { return m_HaveDragAfterLongPress; }

  template <class List>
  void RegistersToCtrl(List* list) {
    onLockSwitched.Add(list, &List::SwitchLock);
    list->OnTouchScrollBegin.Add(this, &CanLockScrollRectCtrl::OnDragBegin);
  }

 private:
  Event<bool> onLockSwitched;
  bool m_HaveLock = false;
  bool m_HaveDragAfterLongPress = false;
};

// A list that ignores a drag while it is locked. The end of that drag lifts the lock.
template <class List>
class Lockable : public List {
 public:
  void SwitchLock(bool lockFlag) { m_Lock = lockFlag; }

  void OnDrag(const PointerEventData& event) override {
    if (!m_Lock) List::OnDrag(event);
  }
  void OnEndDrag(const PointerEventData& event) override {
    PointerEventData end = event;
    if (std::exchange(m_Lock, false)) {
      end.position = end.pressPosition;
      end.delta = Vec2(0);
    }
    List::OnEndDrag(end);
  }

 protected:
  void OnWake() override {
    List::OnWake();
    CanLockScrollRectCtrl::Instance()->RegistersToCtrl(this);
  }

 private:
  bool m_Lock = false;
};

using CanLockPageView = Lockable<PageView>;
using CanLockScrollView = Lockable<GalleryScrollView>;

}  // namespace hueloom
