#pragma once

#include "widgets/list/scroll_view.h"

namespace hueloom {

class PageViewItem : public ScrollViewItem {};

// A list whose entries are pages. It has at most two cells: the main page, and the neighbour that a drag
// uncovers. A drag ends in a page turn or a snap back. Entries cannot be inserted or deleted, and the wheel
// does nothing.
class PageView : public ScrollView {
 public:
  // A drag is a flick when it lasts between these two times and covers the distance, in screen pixels.
  float minlimitDragTime = 0.03f;
  float maxLimitDragTime = 0.5f;
  float limitDragDistance = 100;
  // Of a page move after a slow drag, or by code.
  float moveTime = 0.3f;

  // The page moved to, and whether a drag caused the move.
  Event<ScrollViewItem*, bool> OnBeginScrollToItem;
  Event<ScrollViewItem*, bool> OnFinishScrollToItem;

  ScrollViewItem* mainItem() const { return m_mainItem; }
  ScrollViewItem* backupItem() const { return m_backupItem; }

  void AddData(ScrollViewItemData::Ptr entry) override;
  void RecycleAllItem() override;
  // However far away the page is, it slides in from beside the main one.
  void ScrollToItem(int index, Action onFinish = {}) override;
  void MoveToItem(int index) override;

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData&) override {}

 protected:
  void OnLateUpdate() override;
  void OnCheckInit() override;
  void OnBeforeLayout() override { UpdateContentSize(); }
  void OnLayout() override;
  void OnViewportResized() override;
  void OnCalculateItemPos() override {}
  void UpdateContentSize() override;
  void OnRefresh() override;
  void OnInsertData(int index, ScrollViewItemData::Ptr entry) override;
  void OnDeleteData(int index) override;
  void FollowScroll(MoveDirection) override {}
  std::vector<Ref<ScrollViewItem>> VisibleCells() const override;

 private:
  bool acceptsDrags() const { return isCanDrag() && !isTweening(); }
  // Keeps the cell if it is of the entry's template, and else exchanges it.
  ScrollViewItem* CellFor(ScrollViewItem* cell, const ScrollViewItemData& entry, bool isMain);
  void ShowMain(int index);
  void InitItem(int index);
  void PrepareNeighbour(int index);
  void DropNeighbour();
  void PromoteNeighbour();
  void CheckItem();
  void DecidePage(Vec2 move, float seconds);
  void ScrollToPage(int index, float time, bool isAuto, Action onFinish = {});
  Vec2 ContentPositionAt(const ScrollViewItem* page) const;

  Ref<ScrollViewItem> m_mainItem;
  Ref<ScrollViewItem> m_backupItem;
  int m_laidOutCount = 0;
};

}  // namespace hueloom
