// The list's entries, their layout, and the work of each frame.
#include "widgets/list/scroll_view.h"

#include "engine/core/frames.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

// Smaller moves in a frame count as standing still.
constexpr float kLeastMove = 0.1f;

}  // namespace

void ScrollView::Init() {
  if (m_isInit) return;
  OnInit();
  m_isInit = true;
}

void ScrollView::OnInit() {
  if (horizontal && vertical)
    Log::Error("ScrollView can't have double direction, please set single direction");
  // Read before the anchors change, because the size of stretched content depends on them; it is
  // set again afterwards.
  const Vec2 size = content->size();
  // With anchors and pivot at the top left, the anchored position is the scroll offset: zero at
  // the start, then x falls or y rises as the list scrolls on.
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  content->SetSize(size);
  content->SetAnchoredPosition(Vec2(0));
  AskIfMovedSincePass();
  if (!m_pool.hasTemplates()) WarnIfDebug("ScrollView has no templates");
}

void ScrollView::OnCheckInit() {
  if (!m_isInit) Log::Error("ScrollView is not Init");
}

void ScrollView::WarnIfDebug(std::string_view message) const {
  if (debugLog) Log::Write(LogLevel::Warning, message);
}

// The order matters: clamping needs the content size that the layout gives, and the choice of
// visible entries needs the clamped position.
void ScrollView::Refresh(bool isClamp) {
  OnCheckInit();
  OnCalculateItemPos();
  if (isClamp) ClampContentPosition();
  ShowLaidOut();
}

void ScrollView::RefreshAt(Vec2 position) {
  OnCheckInit();
  OnCalculateItemPos();
  RestAt(position, GetClampContentPosition(position));
  ShowLaidOut();
}

void ScrollView::ShowLaidOut() {
  OnRefresh();
  // OnLateUpdate compares this with the present size to notice a resize. Without entries it is
  // unset, and a resize refreshes nothing.
  m_refreshedSize = m_dataList.empty() ? std::nullopt : std::optional(viewRect()->size());
}

void ScrollView::Layout() {
  OnBeforeLayout();
  OnLayout();
  OnAfterLayout();
}

void ScrollView::AddData(ScrollViewItemData::Ptr entry) {
  if (!entry) return Log::Error("ScrollView => __AddData, data is null");
  entry->SetIndex(DataCount());
  m_dataList.push_back(std::move(entry));
}

void ScrollView::InsertData(int index, ScrollViewItemData::Ptr entry) {
  OnInsertData(index, std::move(entry));
  Refresh(true);
}

void ScrollView::DeleteData(int index) {
  OnDeleteData(index);
  Refresh(true);
}

void ScrollView::OnInsertData(int index, ScrollViewItemData::Ptr entry) {
  // An index equal to the count appends. Rejected input changes no entry, though InsertData still
  // refreshes.
  if (!entry || index < 0 || index > DataCount()) return;
  m_dataList.insert(m_dataList.begin() + index, std::move(entry));
  RefreshDataIndex();
}

void ScrollView::OnDeleteData(int index) {
  if (!GetDataByIndex(index)) return;
  m_dataList.erase(m_dataList.begin() + index);
  RefreshDataIndex();
}

void ScrollView::ClearData() {
  m_dataList.clear();
  // Keeps a resize from laying out a list that is still being filled again.
  m_refreshedSize.reset();
}

void ScrollView::Clear() {
  RecycleAllItem();
  ClearData();
}

void ScrollView::Release() {
  // The cells go back to the pool before it destroys them.
  Clear();
  m_pool.ReleaseAll();
}

ScrollViewItemData::Ptr ScrollView::GetDataByIndex(int index) const {
  return index >= 0 && index < DataCount() ? m_dataList[index] : nullptr;
}

void ScrollView::RefreshDataIndex() {
  for (int i = 0; i < DataCount(); ++i) m_dataList[i]->SetIndex(i);
}

// The origin is the top left corner: a viewport of 400 by 600 spans y from -600 at the bottom to 0
// at the top.
Rect ScrollView::viewportBounds() const {
  const Vec2 size = viewRect()->size();
  return {0, -size.y, size.x, size.y};
}

// An entry's own valid size wins over its template's.
Vec2 ScrollView::GetSize(const ScrollViewItemData& entry) {
  return entry.IsSizeValid() ? entry.size() : m_pool.SizeOf(entry.GetTemplateName(), viewRect()->size());
}

Rect ScrollView::ViewportBoundsOf(const ScrollViewItemData& entry) {
  // With the content at y = 500, an entry at -600 that is 200 high has its top at -100 and its
  // bottom at -300.
  const Vec2 corner = content->anchoredPosition() + entry.presetPos();
  const Vec2 size = GetSize(entry);
  return {corner.x, corner.y - size.y, size.x, size.y};
}

bool ScrollView::CrossesViewport(const Rect& bounds) const {
  const Rect view = viewportBounds();
  return bounds.xMin() <= view.xMax() && bounds.xMax() >= view.xMin() && bounds.yMin() <= view.yMax() &&
         bounds.yMax() >= view.yMin();
}

void ScrollView::OnCalculateItemPos() {
  // UpdateContentSize reads the last entry, so an empty list must stop here. Its content keeps the
  // former size.
  if (m_dataList.empty()) return;
  if (horizontal) {
    OnCalculateItemPosByHorizontal();
  } else if (vertical) {
    OnCalculateItemPosByVertical();
  }
  UpdateContentSize();
}

void ScrollView::OnCalculateItemPosByHorizontal() {
  LayOutInLine(kHorizontal);
}

void ScrollView::OnCalculateItemPosByVertical() {
  LayOutInLine(kVertical);
}

// Vertically, a top padding of 10, a spacing of 5 and heights of 100 give y = -10, -115, -220.
void ScrollView::LayOutInLine(RectAxis direction) {
  const float sign = direction == kHorizontal ? 1 : -1;
  Vec2 position = paddingCorner();
  for (const auto& entry : m_dataList) {
    entry->SetPresetPos(position);
    position[direction] += sign * (GetSize(*entry) + m_space)[direction];
  }
}

// No spacing follows the last entry: at -220, with a height of 100 and a bottom padding of 10, it
// gives a content height of 330.
void ScrollView::UpdateContentSize() {
  const ScrollViewItemData& last = *m_dataList.back();
  if (horizontal) {
    SetContentWidth(last.presetPos().x + GetSize(last).x + m_padding.right);
  } else if (vertical) {
    SetContentHeight(std::abs(last.presetPos().y - GetSize(last).y) + m_padding.bottom);
  }
}

void ScrollView::SetContentWidth(float width) {
  content->SetSizeWithCurrentAnchors(kHorizontal, std::max(width, viewRect()->size().x));
}

void ScrollView::SetContentHeight(float height) {
  content->SetSizeWithCurrentAnchors(kVertical, std::max(height, viewRect()->size().y));
}

void ScrollView::SetContentPosition(Vec2 pos, bool isClamp) {
  if (isClamp) {
    SetContentAnchoredPosition(GetClampContentPosition(pos));
  } else {
    // Goes past the virtual SetContentAnchoredPosition, so it has to ask for the next pass itself.
    content->SetAnchoredPosition(pos);
    AskIfMovedSincePass();
  }
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
  ScrollRect::SetContentAnchoredPosition(position);
  AskIfMovedSincePass();
}

void ScrollView::AskIfMovedSincePass() const {
  if (!m_inPass && content && content->anchoredPosition() != m_contentPreAnchoredPosition) Frames::Next();
}

Vec2 ScrollView::GetClampContentPosition(Vec2 pos) const {
  // Content of 2000 in a viewport of 600 can travel 1400: y stays within 0 to 1400, or x within
  // -1400 to 0. Content shorter than the viewport has no travel and stays at 0.
  const Vec2 travel = glm::max(content->size() - viewRect()->size(), Vec2(0));
  if (horizontal) return {Clamp(pos.x, -travel.x, 0), pos.y};
  return vertical ? Vec2(pos.x, Clamp(pos.y, 0, travel.y)) : pos;
}

void ScrollView::OnRefresh() {
  RecycleAllItem();
  if (m_dataList.empty()) return Log::Error("ScrollView => __Refresh fail, data length is 0");

  const Rect view = viewportBounds();
  for (int i = 0; i < DataCount(); ++i) {
    const Rect bounds = ViewportBoundsOf(*m_dataList[i]);
    // Entries lie in order along the axis, so the first one wholly past the far end finishes the
    // search. Those before the viewport are merely skipped.
    if (horizontal ? bounds.xMin() > view.xMax() : bounds.yMax() < view.yMin()) break;
    if (CrossesViewport(bounds)) ShowEntry(i, End::Tail);
  }
}

void ScrollView::LateUpdate() {
  m_inPass = true;
  ScrollRect::LateUpdate();
  OnLateUpdate();
  for (ScrollViewItem* cell : m_pool.ParkWaiting(rect_itemPool ? rect_itemPool->sceneObject() : nullptr)) {
    if (cell) OnRecycleItem.Raise(cell);
  }
  m_inPass = false;
  // Whatever the events' handlers did.
  AskIfMovedSincePass();
  // Cells given back by the handlers above came too late for this pass's parking.
  if (m_pool.hasWaiting()) Frames::Next();
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  const Vec2 viewSize = viewRect()->size();
  // Comes before the move is measured, so a shift of the content caused by the resize counts as
  // part of it.
  if (m_refreshedSize && *m_refreshedSize != viewSize) OnViewportResized();

  const Vec2 previous = m_contentPreAnchoredPosition;
  const float moved = (content->anchoredPosition() - previous)[axis()];
  if (std::abs(moved) > kLeastMove) {
    const MoveDirection direction = horizontal ? (moved > 0 ? MoveDirection::Right : MoveDirection::Left)
                                               : (moved > 0 ? MoveDirection::Up : MoveDirection::Down);
    // In a viewport of 600, a move of 80 leaves cells to continue from. One of 900 takes the old
    // view wholly out of sight, so the cells are chosen afresh.
    if (std::abs(moved) < viewSize[axis()]) {
      FollowScroll(direction);
    } else {
      Refresh(true);
    }
    // The order must match MoveDirection, whose value is the index.
    const Event<Vec2, Vec2>* events[] = {&OnScrollLeft, &OnScrollUp, &OnScrollRight, &OnScrollDown};
    events[static_cast<int>(direction)]->Raise(previous, content->anchoredPosition());
  }

  // Read again because Refresh or a handler may have moved the content.
  const Vec2 current = content->anchoredPosition();
  if (subContent && subContent->sceneObject()->activeInHierarchy()) subContent->SetAnchoredPosition(current);
  OnValueChanged.Raise(previous, current);
  if (m_isDrag || isAutoScrolling()) OnScrolling.Raise(m_isDrag, previous, current);
  // Stores what the handlers were told, not the latest position, so a move made by one of them
  // counts in the next pass.
  m_contentPreAnchoredPosition = current;
}

}  // namespace hueloom
