/*
 * Stacks entries of differing lengths along one axis and keeps pooled cells only on those in view.
 * Appending gives each entry its position and grows the content; Refresh then returns cells, finds
 * the window of entries in view and binds a cell to each one that lacks it. A scroll runs the same
 * path in Min mode. Entry and cell point at each other while the cell is out, and OnPushBack cuts
 * that link.
 */
#include "widgets/loop_list/reuse_loop_list.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/util/game_util.h"

namespace hueloom {

void ReuseLoopList::Initialization(ScrollRect* scrollrect, Transform* spawnTrans, bool isHorizontal,
                                   float offest) {
  m_scrollRect = scrollrect;
  m_spawnTrans = spawnTrans;
  m_isHorizontal = isHorizontal;
  m_offset = offest < 0 ? GameUtil::GetUICanvasSize().y : offest;
  // The flag is set only when a rect is given, so a call with null leaves the subscription to a
  // later call.
  if (scrollrect && !std::exchange(m_haveInit, true)) {
    scrollrect->onValueChanged.Add(this, &ReuseLoopList::OnScrolled);
  }
}

void ReuseLoopList::OnScrolled() {
  // Whatever the velocity: the wheel has none, and nor has the last step of a coast.
  if (m_data && Refresh(RefreshMode::Min)) OnReuseItem();
}

// An entry starts where the content ended before it. Appending length 100, a space of 20, then
// length 50 gives positions 0 and 120 and a height of 170. AppendSpace goes before push_back
// because it creates m_data when there is none.
void ReuseLoopList::AppendData(ReuseLoopItemData::Ptr data) {
  if (!data) return;
  data->SetAnchorPosition(m_contentHeight);
  AppendSpace(data->GetLength());
  m_data->m_list.push_back(std::move(data));
}

void ReuseLoopList::AppendSpace(float value) {
  if (!m_data) m_data = std::make_shared<ReuseLoopData>();
  m_contentHeight += value;
  // The total is stored with the entries too, so that SetData can restore it without adding up
  // lengths.
  m_data->m_contentHeight = m_contentHeight;
  ResizeContent();
}

void ReuseLoopList::ResizeContent() {
  if (!m_scrollRect) return;
  m_scrollRect->content->SetSizeWithCurrentAnchors(m_isHorizontal ? kHorizontal : kVertical, m_contentHeight);
}

void ReuseLoopList::SetData(std::shared_ptr<ReuseLoopData> data) {
  if (!data) return;
  m_data = std::move(data);
  m_contentHeight = m_data->m_contentHeight;
  ResizeContent();
  // The old window may reach past the end of the new entries, which Refresh would refuse.
  m_startIndex = m_endIndex = 0;
  Refresh(RefreshMode::Max);
}

void ReuseLoopList::ClearData() {
  m_startIndex = m_endIndex = 0;
  m_contentHeight = 0;
  m_data.reset();
}

void ReuseLoopList::Clear() {
  m_startIndex = m_endIndex = 0;
  // The member is emptied before the first cell goes back, so code run by OnPushBack finds no
  // shown cells.
  for (ReuseLoopListItem* cell : std::exchange(m_showItems, {})) SpecialObjPool::Instance()->PushBack(cell);
}

bool ReuseLoopList::Refresh(RefreshMode mode) {
  // Runs ahead of the checks, so an override is called even when there is no data.
  OnBeforeRefresh(mode);
  if (!m_data) {
    Log::Warning("Refresh but m_data or m_data.list is null!");
    return false;
  }
  // Held here, as a cell that is being drawn may give the list other data.
  const std::shared_ptr<ReuseLoopData> data = m_data;
  const auto count = static_cast<int>(data->m_list.size());
  if (count == 0 || !m_scrollRect) {
    Clear();
    return false;
  }
  if (m_startIndex > m_endIndex || m_endIndex >= count) {
    Log::Error("{}>?{}:{}", m_startIndex, m_endIndex, count);
    return false;
  }

  const Vec2 content = m_scrollRect->content->anchoredPosition();
  if (mode == RefreshMode::Max) {
    Clear();
  } else {
    // Hidden cells go back before new ones are fetched, so that the pool can hand them out again
    // in this same pass.
    ReturnHiddenCells(content);
  }
  MoveWindow(content);

  bool added = false;
  // Stops as soon as drawing a cell has replaced the data, since the window then belongs to other
  // entries.
  for (int i = m_startIndex; i <= m_endIndex && data == m_data; ++i) {
    const ReuseLoopItemData::Ptr entry = data->m_list[i];
    if (entry->Item() || !entry->IsShow(content, m_offset)) continue;
    // A failed entry ends the pass without OnAfterRefresh; the result still tells whether earlier
    // entries got cells.
    if (!ShowEntry(entry, mode)) return added;
    added = true;
  }
  OnAfterRefresh(mode);
  return added;
}

void ReuseLoopList::ReturnHiddenCells(Vec2 content) {
  std::erase(m_showItems, nullptr);
  // Runs backwards, so that erasing a cell doesn't shift those still to be checked.
  for (int i = static_cast<int>(m_showItems.size()) - 1; i >= 0; --i) {
    ReuseLoopListItem* const cell = m_showItems[i];
    if (!cell->m_data) {
      Log::Error("ReuseLoopList m_data is null");
    } else if (!cell->m_data->IsShow(content, m_offset)) {
      m_showItems.erase(m_showItems.begin() + i);
      SpecialObjPool::Instance()->PushBack(cell);
    }
  }
}

// Both ends are found by binary search, which relies on entries being in order of position. If
// IsBefore holds for entry 0 only and IsAfter holds from entry 3 on, the window is 1 to 2, both
// included.
void ReuseLoopList::MoveWindow(Vec2 content) {
  const auto& entries = m_data->m_list;
  const auto first =
      std::ranges::partition_point(entries, [&](auto& entry) { return entry->IsBefore(content); });
  const auto pastLast =
      std::ranges::partition_point(entries, [&](auto& entry) { return !entry->IsAfter(content, m_offset); });
  // With only a gap in view the window stays where it was.
  if (first >= pastLast) return;
  m_startIndex = static_cast<int>(first - entries.begin());
  m_endIndex = static_cast<int>(pastLast - entries.begin()) - 1;
}

bool ReuseLoopList::ShowEntry(const ReuseLoopItemData::Ptr& entry, RefreshMode mode) {
  const std::string path = entry->GetResourcePathFromEnum();
  const Template* recipe = Template::Find(path);
  if (!recipe) {
    Log::Write(LogLevel::Error, path.empty() ? "ReuseItem Path NUll!" : "ReuseItem Path Load NUll!");
    return false;
  }
  ISpecialObjPoolItem* const item = SpecialObjPool::Instance()->GetItem(m_spawnTrans, recipe);
  auto* const cell = dynamic_cast<ReuseLoopListItem*>(item);
  // The cast also gives null when the pool had no item, and PushBack ignores null, so one branch
  // serves both cases.
  if (!cell) {
    SpecialObjPool::Instance()->PushBack(item);
    Log::Error("ReuseLoopList Translate error");
    return false;
  }
  // Linked and listed before it is drawn: a refresh started from the cell's own drawing then skips
  // this entry instead of giving it a second cell.
  entry->SetItem(cell);
  m_showItems.push_back(cell);
  cell->SetData(this, entry, mode);
  return true;
}

void ReuseLoopList::ReloadShowedItems() {
  // Walks a copy, because a cell's refresh may change m_showItems.
  for (ReuseLoopListItem* cell : std::vector(m_showItems)) {
    if (cell) cell->CallRefresh();
  }
}

ReuseLoopListItem* ReuseLoopList::FindItemByName(std::string_view str) const {
  for (ReuseLoopListItem* cell : m_showItems) {
    if (cell && cell->IsItemCtrlStr(str)) return cell;
  }
  return nullptr;
}

void ReuseLoopListItem::SetData(ReuseLoopList* parent, ReuseLoopItemData::Ptr data, RefreshMode mode) {
  m_parentRLL = parent;
  m_data = std::move(data);
  ReuseItemRefresh(mode);
}

void ReuseLoopListItem::ReuseItemRefresh(RefreshMode mode) {
  if (!m_data) return;
  // The cell is placed before OnRefresh, so drawing code already sees its final position.
  // CallRefresh redraws without placing it again.
  m_rect->SetAnchoredPosition(m_data->GetIsHorizontal() ? kHorizontal : kVertical, m_data->GetAnchoredPos());
  OnRefresh(mode);
}

void ReuseLoopListItem::OnPop() {
  if (!std::exchange(m_init, true)) {
    // Found before OnInit, which may already use it.
    m_rect = RectTransform::Of(sceneObject());
    OnInit();
  }
  SpecialObjectItem::OnPop();
}

void ReuseLoopListItem::OnPushBack() {
  // Unlinking the entry lets a later Refresh give it a cell again.
  if (m_data) std::exchange(m_data, nullptr)->SetItem(nullptr);
  SpecialObjectItem::OnPushBack();
}

}  // namespace hueloom
