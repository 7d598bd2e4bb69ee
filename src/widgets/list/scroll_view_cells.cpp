// The list's chain of visible cells.
#include "engine/core/log.h"
#include "widgets/list/scroll_view.h"

namespace hueloom {

std::vector<Ref<ScrollViewItem>> ScrollView::VisibleCells() const {
  std::vector<Ref<ScrollViewItem>> cells;
  for (ScrollViewItem* cell = m_firstItem; cell; cell = cell->nextItem()) cells.push_back(cell);
  return cells;
}

void ScrollView::ForeachItem(const std::function<void(ScrollViewItem*)>& visit) const {
  for (ScrollViewItem* cell : VisibleCells()) {
    if (cell && cell->isUsing()) visit(cell);
  }
}

ScrollViewItem* ScrollView::FindItem(const std::any& para) const {
  for (ScrollViewItem* cell : VisibleCells()) {
    if (cell->IsMatch(para)) return cell;
  }
  return nullptr;
}

void ScrollView::RefreshItem() {
  ForeachItem(&ScrollViewItem::Refresh);
}

void ScrollView::RecycleAllItem() {
  for (ScrollViewItem* cell : VisibleCells()) ReadyRecycleItem(cell);
}

Vec2 ScrollView::GetFirstItemLeftTopPos() const {
  if (!m_firstItem) return paddingCorner();
  const Rect bounds = m_firstItem->GetBounds();
  return {bounds.xMin(), bounds.yMax()};
}

void ScrollView::Link(ScrollViewItem* before, ScrollViewItem* after) {
  if (before) before->m_nextItem = after;
  if (after) after->m_preItem = before;
}

void ScrollView::Unlink(ScrollViewItem* cell) {
  Link(cell->preItem(), cell->nextItem());
  cell->m_preItem = cell->m_nextItem = nullptr;
}

void ScrollView::ReadyRecycleItem(ScrollViewItem* cell) {
  if (!cell) return;
  if (!rect_itemPool) Log::Error("ScrollView itemPool is null");
  if (m_firstItem == cell) m_firstItem = cell->nextItem();
  if (m_lastItem == cell) m_lastItem = cell->preItem();
  Unlink(cell);
  m_pool.GiveBack(cell);
}

ScrollViewItem* ScrollView::TakeCell(const ScrollViewItemData& entry, End end) {
  ScrollViewItem* const cell =
      m_pool.Take(entry.GetTemplateName(), rect_itemPool ? rect_itemPool->sceneObject() : nullptr);
  if (!cell) return nullptr;
  cell->m_status = ItemStatus::Using;
  cell->sceneObject()->SetParent(content->sceneObject());
  cell->sceneObject()->SetSiblingIndex(end == End::Head ? 0 : content->childCount());
  cell->Activate();
  OnActivateItem.Raise(cell);
  return cell;
}

void ScrollView::BindCell(ScrollViewItem* cell, const ScrollViewItemData& entry) {
  OnBeforeRefreshItem.Raise(cell);
  if (entry.IsSizeValid()) {
    cell->SetSize(entry.size());
  } else {
    m_pool.FitToViewport(cell, viewRect()->size());
  }
  cell->RefreshData(entry.index(), entry.GetData());
  OnAfterRefreshItem.Raise(cell);
}

ScrollViewItem* ScrollView::ShowEntry(int index, End end) {
  const ScrollViewItemData::Ptr entry = GetDataByIndex(index);
  ScrollViewItem* const cell = entry ? TakeCell(*entry, end) : nullptr;
  if (!cell) return nullptr;
  BindCell(cell, *entry);

  ScrollViewItem* const neighbour = end == End::Head ? m_firstItem : m_lastItem;
  if (end == End::Head) {
    Link(cell, neighbour);
  } else {
    Link(neighbour, cell);
  }
  if (!cell->preItem()) m_firstItem = cell;
  if (!cell->nextItem()) m_lastItem = cell;

  if (entry->IsPresetPosValid() || !neighbour) {
    cell->SetAnchoredPositionByLeftTopPos(entry->presetPos());
  } else {
    PlaceBeside(cell, neighbour, end);
  }
  return cell;
}

void ScrollView::PlaceBeside(ScrollViewItem* cell, const ScrollViewItem* neighbour, End side) const {
  const Rect other = neighbour->GetBounds();
  if (side == End::Tail) {
    cell->SetAnchoredPositionByLeftTopPos(horizontal ? Vec2(other.xMax() + m_space.x, other.yMax())
                                                     : Vec2(other.xMin(), other.yMin() - m_space.y));
  } else if (horizontal) {
    cell->SetAnchoredPositionByRightTopPos({other.xMin() - m_space.x, other.yMax()});
  } else {
    cell->SetAnchoredPositionByLeftBottomPos({other.xMin(), other.yMax() + m_space.y});
  }
}

void ScrollView::FollowScroll(MoveDirection direction) {
  const bool towardsTail = direction == MoveDirection::Up || direction == MoveDirection::Left;
  if (towardsTail) {
    CheckFirstItemIsNeedRecycle();
  } else {
    CheckLastItemIsNeedRecycle();
  }

  bool added = false;
  if (m_firstItem) {
    added = towardsTail ? CheckLastItemIsNeedUpdate() : CheckFirstItemIsNeedUpdate();
  } else if (m_refreshedSize) {
    // A short list can be pulled wholly out of view, which leaves no cell for the chain to grow from.
    OnRefresh();
    added = m_firstItem != nullptr;
  }
  if (added) OnReuseItem.Raise(direction);
}

float ScrollView::DistanceBeyond(const ScrollViewItem* cell, End end, bool nearEdge) const {
  const Rect view = viewportBounds();
  const Rect bounds = cell->GetViewportBounds();
  // The head is the low end of x but the high end of y.
  const bool lowEnd = (end == End::Head) == horizontal;
  const float farEdge = lowEnd ? (view.min() - bounds.min())[axis()] : (bounds.max() - view.max())[axis()];
  return nearEdge ? farEdge - bounds.size()[axis()] : farEdge;
}

void ScrollView::RecycleBeyond(End end, int maxSteps) {
  for (int step = 0; step < maxSteps; ++step) {
    ScrollViewItem* const cell = end == End::Head ? m_firstItem : m_lastItem;
    if (!cell || DistanceBeyond(cell, end, true) <= 0) return;
    ReadyRecycleItem(cell);
  }
  Log::Error("__Check{}ItemIsNeedRecycle, 循环超过了{}次，请检查代码", end == End::Head ? "First" : "Last",
             maxSteps);
}

bool ScrollView::FillUpTo(End end) {
  for (int step = 0; step < kStepsPerCheck; ++step) {
    const ScrollViewItem* cell = end == End::Head ? m_firstItem : m_lastItem;
    if (!cell || DistanceBeyond(cell, end, false) >= 0) return step > 0;
    if (!ShowEntry(cell->dataIndex() + (end == End::Head ? -1 : 1), end)) return step > 0;
  }
  Log::Error("__Check{}ItemIsNeedUpdate, 循环超过了{}次，请检查代码", end == End::Head ? "First" : "Last",
             kStepsPerCheck);
  return true;
}

}  // namespace hueloom
