/*
 * Shows entries as pages with a main cell and a neighbour, which is prepared once the main page
 * has moved off the viewport's edge. The end of a drag passes through DecidePage, which picks the
 * page to settle on, to ScrollToPage, which tweens the content there. On arrival the neighbour
 * becomes the main page, and Layout puts it where the content has room on the sides it needs. The
 * main cell's data index is the record of the current page, and drags and page moves are ignored
 * while a tween runs.
 */
#include "widgets/list/page_view.h"

#include <utility>

#include "engine/core/log.h"

namespace hueloom {
namespace {

// Limits of a page move's duration, which after a quick drag is the drag's own: one of 0.05 still
// gives a move of 0.2.
constexpr float kShortestMove = 0.2f;
constexpr float kLongestMove = 0.5f;
// The content has room for the main page and one on either side.
constexpr int kPagesInContent = 3;

}  // namespace

void PageView::AddData(ScrollViewItemData::Ptr entry) {
  if (entry) ScrollView::AddData(std::move(entry));
}

void PageView::OnInsertData(int, ScrollViewItemData::Ptr) {
  Log::Error("PageView没有InsertData的功能");
}

void PageView::OnDeleteData(int) {
  Log::Error("PageView没有DeleteData的功能");
}

void PageView::OnCheckInit() {
  if (!isInit()) Log::Error("PageView is not Init");
}

// The main page comes first, even when the neighbour precedes it in the data.
std::vector<Ref<ScrollViewItem>> PageView::VisibleCells() const {
  std::vector<Ref<ScrollViewItem>> cells{m_mainItem, m_backupItem};
  std::erase(cells, nullptr);
  return cells;
}

void PageView::RecycleAllItem() {
  ReadyRecycleItem(std::exchange(m_mainItem, nullptr));
  DropNeighbour();
}

// May return null, so callers check before binding. A kept cell shows its former entry until it is
// bound again.
ScrollViewItem* PageView::CellFor(ScrollViewItem* cell, const ScrollViewItemData& entry, bool isMain) {
  if (!cell || cell->originName() != entry.GetTemplateName()) {
    ReadyRecycleItem(cell);
    cell = TakeCell(entry, End::Tail);
  }
  if (cell) cell->SetIsMain(isMain);
  return cell;
}

void PageView::ShowMain(int index) {
  const ScrollViewItemData::Ptr entry = m_dataList[index];
  m_mainItem = CellFor(m_mainItem, *entry, true);
  if (m_mainItem) BindCell(m_mainItem, *entry);
}

void PageView::InitItem(int index) {
  if (isAutoScrolling()) WarnIfDebug("Warning: PageView在滑动中InitItem");
  RecycleAllItem();
  ShowMain(index);
  Layout();
}

// Stays on the current page if it still exists. With page 4 showing and 3 entries left, page 2 is
// shown; without a main page it starts from page 0.
void PageView::OnRefresh() {
  if (m_dataList.empty()) return Log::Error("PageView Refresh failed, data is wrong");
  if (!m_mainItem) return InitItem(0);
  if (m_mainItem->dataIndex() >= DataCount()) return InitItem(DataCount() - 1);

  const ScrollViewItem* before = m_mainItem;
  ShowMain(m_mainItem->dataIndex());
  // A new cell has no place yet, and another number of pages may need room on another side.
  if (m_mainItem != before || (m_laidOutCount != DataCount() && !isTweening())) Layout();

  // The neighbour follows the main page because its place is measured from it.
  if (m_mainItem && m_backupItem && m_backupItem->dataIndex() < DataCount()) {
    PrepareNeighbour(m_backupItem->dataIndex());
  } else {
    DropNeighbour();
  }
}

void PageView::OnViewportResized() {
  // The recorded viewport size stays outdated here, so a later pass calls this again once the move
  // is over.
  if (isTweening()) return;
  DropNeighbour();
  Refresh(false);
  // Refresh may have skipped the layout, since neither cell nor count need have changed, but the
  // page's place depends on the new size too.
  Layout();
}

// Needs a main page and a valid index other than the main page's.
void PageView::PrepareNeighbour(int index) {
  const ScrollViewItemData::Ptr entry = m_dataList[index];
  m_backupItem = CellFor(m_backupItem, *entry, false);
  if (!m_backupItem) return;
  m_backupItem->SetDataIndex(index);

  const bool comesFirst = index < m_mainItem->dataIndex();
  // A reused neighbour may have been chained on the other side. CheckItem reads these links to see
  // whether the uncovered side has its page.
  Unlink(m_backupItem);
  Link(comesFirst ? m_backupItem : m_mainItem, comesFirst ? m_mainItem : m_backupItem);
  BindCell(m_backupItem, *entry);
  PlaceBeside(m_backupItem, m_mainItem, comesFirst ? End::Head : End::Tail);
}

void PageView::DropNeighbour() {
  ReadyRecycleItem(std::exchange(m_backupItem, nullptr));
}

void PageView::PromoteNeighbour() {
  // The inner exchange empties the neighbour's slot, the outer one moves that cell into the main
  // slot, and the former main page is given back. Callers make sure there is a neighbour, as the
  // next line uses it.
  ReadyRecycleItem(std::exchange(m_mainItem, std::exchange(m_backupItem, nullptr)));
  m_mainItem->SetIsMain(true);
}

void PageView::UpdateContentSize() {
  const Vec2 page = m_mainItem ? m_mainItem->rectTransform()->size() : viewRect()->size();
  // Ten pages of 1000 with a spacing of 20 and no padding give 2 * 20 + 3 * 1000 = 3040; the
  // length stops growing at three pages.
  const float pages = std::clamp(DataCount(), 1, kPagesInContent);
  const float length = (2.0f * space() + page * pages)[axis()] + padding().Total(axis());
  if (horizontal) {
    SetContentWidth(length);
  } else {
    SetContentHeight(length);
  }
}

// Relies on the content size set just before by OnBeforeLayout. The first page goes to the start,
// the last to the end and others to the middle, which leaves room to drag towards the neighbours
// that exist.
void PageView::OnLayout() {
  if (!m_mainItem) return;
  m_laidOutCount = DataCount();
  const Vec2 size = content->size();
  const Vec2 corner = paddingCorner();
  const int index = m_mainItem->dataIndex();
  const bool last = index == DataCount() - 1;
  // Tested before `last`, so a single page, being both, sits at the start.
  if (index == 0) {
    m_mainItem->SetAnchoredPositionByLeftTopPos(corner);
  } else if (horizontal && last) {
    m_mainItem->SetAnchoredPositionByRightTopPos({size.x - paddingRight(), corner.y});
  } else if (horizontal) {
    m_mainItem->SetAnchoredPositionByTopMiddlePos({size.x / 2, corner.y});
  } else if (last) {
    m_mainItem->SetAnchoredPositionByLeftBottomPos({corner.x, paddingBottom() - size.y});
  } else {
    m_mainItem->SetAnchoredPositionByLeftMiddlePos({corner.x, -size.y / 2});
  }
  // The page may have changed its place in the content, so the content moves the opposite way to
  // keep it in view.
  SetContentAnchoredPosition(ContentPositionAt(m_mainItem));
}

// Negates the page's leading edge: a left edge at 1020 in the content needs x = -1020. The other
// axis keeps its position.
Vec2 PageView::ContentPositionAt(const ScrollViewItem* page) const {
  const Vec2 now = content->anchoredPosition();
  return horizontal ? Vec2(-page->GetBounds().xMin(), now.y) : Vec2(now.x, -page->GetBounds().yMax());
}

void PageView::OnLateUpdate() {
  // Runs before the base class, so the uncovered page has its cell when this frame's scroll events
  // are raised.
  CheckItem();
  ScrollView::OnLateUpdate();
}

void PageView::CheckItem() {
  if (!m_mainItem) return;
  const Rect page = m_mainItem->GetViewportBounds();
  // Above 0 when the page has moved towards its successor's side, uncovering its predecessor's.
  const float gap =
      horizontal ? page.xMin() - viewportBounds().xMin() : viewportBounds().yMax() - page.yMax();
  if (std::abs(gap) <= 1) return;

  // A horizontal page moved 30 to the right has a gap of 30 and uncovers its predecessor; at -30
  // it uncovers its successor. Past either end GetDataByIndex finds nothing, and no neighbour is
  // prepared.
  const int index = m_mainItem->dataIndex() + (gap > 0 ? -1 : 1);
  const ScrollViewItem* prepared = gap > 0 ? m_mainItem->preItem() : m_mainItem->nextItem();
  // The neighbour of a running move is its target, whichever side shows at present.
  if (!prepared && GetDataByIndex(index) && !(isTweening() && m_backupItem)) PrepareNeighbour(index);
}

void PageView::OnBeginDrag(const PointerEventData& event) {
  if (acceptsDrags()) ScrollView::OnBeginDrag(event);
}

void PageView::OnDrag(const PointerEventData& event) {
  if (acceptsDrags()) ScrollView::OnDrag(event);
}

void PageView::OnEndDrag(const PointerEventData& event) {
  if (!acceptsDrags()) return;
  ScrollView::OnEndDrag(event);
  if (m_mainItem) DecidePage(event.position - event.pressPosition, dragSeconds());
}

void PageView::DecidePage(Vec2 move, float seconds) {
  const float distance = move[axis()];
  const int main = m_mainItem->dataIndex();
  const int step = distance == 1 ? 0 : ((distance > 1) == horizontal ? -1 : 1);
  if (!GetDataByIndex(main + step)) {
    if (horizontal) DropNeighbour();
    return;
  }

  // Quick drags are judged by distance: with the default limits, 150 pixels in 0.2 seconds turn
  // the page and 60 snap it back.
  if (seconds <= maxLimitDragTime) {
    const bool flick = seconds >= minlimitDragTime && std::abs(distance) >= limitDragDistance;
    ScrollToPage(flick ? main + step : main, seconds, true);
  } else if (step != 0) {
    // Slow drags are judged by position. In a viewport 1000 wide, a page dragged right turns once
    // its left edge has reached 500.
    const Rect page = m_mainItem->GetViewportBounds();
    const float middle = viewportBounds().center()[axis()];
    const bool pastMiddle = distance > 1 ? page.min()[axis()] >= middle : page.max()[axis()] <= middle;
    ScrollToPage(pastMiddle ? main + step : main, moveTime, true);
  }
}

// A call that is ignored, for a missing entry or during a move, does not run onFinish either.
void PageView::ScrollToItem(int index, Action onFinish) {
  if (GetDataByIndex(index) && !isTweening()) ScrollToPage(index, moveTime, false, std::move(onFinish));
}

void PageView::ScrollToPage(int index, float time, bool isAuto, Action onFinish) {
  if (!m_mainItem) return Log::Error("__ScrollToItem, mainItem 意外的为 null");
  const bool turns = index != m_mainItem->dataIndex();
  // A neighbour prepared for another index is replaced, so the target ends up next to the main
  // page.
  if (turns && (!m_backupItem || m_backupItem->dataIndex() != index)) PrepareNeighbour(index);
  // Without a turn the target is the main page itself, which makes this a snap back.
  ScrollViewItem* const target = turns ? m_backupItem : m_mainItem;
  if (!target) return;

  const Vec2 position = ContentPositionAt(target);
  OnBeginScrollToItem.Raise(target, isAuto);
  DoContentScroll(position, Clamp(time, kShortestMove, kLongestMove),
                  [=, this, onFinish = std::move(onFinish)] {
                    // Checked again because the neighbour may have been recycled during the move.
                    if (turns && m_backupItem) PromoteNeighbour();
                    // After a turn the slot is already empty; after a snap back this gives back
                    // the page the drag had uncovered.
                    DropNeighbour();
                    // Comes before the event and the callback, so they find the new main page in
                    // its final place.
                    Layout();
                    if (m_mainItem) OnFinishScrollToItem.Raise(m_mainItem, isAuto);
                    if (onFinish) onFinish();
                  });
}

// Switches at once, without a tween and without raising the two page move events.
void PageView::MoveToItem(int index) {
  if (!GetDataByIndex(index) || isTweening()) return;
  if (m_mainItem && m_mainItem->dataIndex() == index)
    return SetContentAnchoredPosition(ContentPositionAt(m_mainItem));

  // A neighbour already prepared for this entry is used as it is, which saves binding another
  // cell.
  if (m_backupItem && m_backupItem->dataIndex() == index) {
    PromoteNeighbour();
  } else {
    DropNeighbour();
    ShowMain(index);
  }
  Layout();
}

}  // namespace hueloom
