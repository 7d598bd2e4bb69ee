// The list's chain of visible cells.
#include "engine/core/frames.h"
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
  // It is parked at the end of the pass, the next one outside it.
  if (!m_inPass) Frames::Next();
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
  } else if (cell->m_hasEntrySize) {
    // The layout made room for the template's size, not for that of the cell's last entry.
    cell->SetSize(GetSize(entry));
  } else {
    m_pool.FitToViewport(cell, viewRect()->size());
  }
  cell->m_hasEntrySize = entry.IsSizeValid();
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

  const bool isPreset = entry->IsPresetPosValid() || !neighbour;
  if (debugLog) Log::Write(LogLevel::Info, isPreset ? "使用预设位置" : "使用Item位置");
  if (isPreset) {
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

  if (RefillIfEmpty() || (towardsTail ? CheckLastItemIsNeedUpdate() : CheckFirstItemIsNeedUpdate())) {
    OnReuseItem.Raise(direction);
  }
}

bool ScrollView::RefillIfEmpty() {
  if (m_firstItem || !m_refreshedSize) return false;
  OnRefresh();
  return m_firstItem != nullptr;
}

float ScrollView::DistanceBeyond(const Rect& bounds, End end, Edge edge) const {
  const Rect view = viewportBounds();
  // The head is the low end of x but the high end of y.
  const bool lowEnd = (end == End::Head) == horizontal;
  const float farEdge = lowEnd ? (view.min() - bounds.min())[axis()] : (bounds.max() - view.max())[axis()];
  return edge == Edge::Near ? farEdge - bounds.size()[axis()] : farEdge;
}

bool ScrollView::RepeatCheck(End end, std::string_view check, int maxSteps,
                             const std::function<bool()>& step) {
  for (int done = 0; done < maxSteps; ++done) {
    if (!step()) return done > 0;
  }
  Log::Error("__Check{}ItemIsNeed{}, 循环超过了{}次，请检查代码", end == End::Head ? "First" : "Last", check,
             maxSteps);
  return true;
}

void ScrollView::RecycleBeyond(End end, int maxSteps) {
  RepeatCheck(end, "Recycle", maxSteps, [&] {
    ScrollViewItem* const cell = end == End::Head ? m_firstItem : m_lastItem;
    if (!cell || DistanceBeyond(cell->GetViewportBounds(), end, Edge::Near) <= 0) return false;
    ReadyRecycleItem(cell);
    return true;
  });
}

bool ScrollView::FillUpTo(End end) {
  return RepeatCheck(end, "Update", kStepsPerCheck, [&] {
    const ScrollViewItem* cell = end == End::Head ? m_firstItem : m_lastItem;
    return cell && DistanceBeyond(cell->GetViewportBounds(), end, Edge::Far) < 0 &&
           ShowEntry(cell->dataIndex() + (end == End::Head ? -1 : 1), end);
  });
}

}  // namespace hueloom
