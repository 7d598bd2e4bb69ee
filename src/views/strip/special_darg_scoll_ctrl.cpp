/*
 * Keeps a row of reusable cells, lays them out, lends textures to those in view and sorts each
 * drag into a scroll or a pull. Adding or removing a cell marks the row dirty; LateUpdate then
 * lays it out and checks visibility, in that order. A drag runs from OnBeginDrag through OnDrag to
 * OnEndDrag, with drag_point_id naming its finger and m_item the pulled cell, if there is one.
 * Cells move between gridList and cacheList, and one must not be in both.
 */
#include "views/strip/special_darg_scoll_ctrl.h"

#include <algorithm>

#include "engine/core/frames.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"

namespace hueloom {
namespace {

constexpr float kPullSlope = 0.17632698f;  // The tangent of 10 degrees.
constexpr size_t kWandPieces = 5;

SpecialDargScollCtrl::GesTureType GetDragDirectorCondition(const PointerEventData& event) {
  using enum SpecialDargScollCtrl::GesTureType;
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  // Up and down count alike. With 100 pixels of sideways travel, 18 of height make a pull and 17 a
  // scroll; no travel at all also counts as Vertical.
  return travel.y >= travel.x * kPullSlope ? Vertical : Horizontal;
}

}  // namespace

void SpecialDargScollCtrl::SetItems(const std::vector<SpecialDragItemData>& datas, bool caluImmediately) {
  ClearAllItems();
  for (const SpecialDragItemData& data : datas) gridList.emplace_back(PopItem())->SetData(data);
  MarkDirty();
  if (caluImmediately) CaluItemPosAndContentSize();
}

void SpecialDargScollCtrl::ClearAllItems() {
  ResetDragData();
  gridCenterList.clear();
  // Out of the row first, so that a fade which ends in here does not return its cell a second time.
  for (SpecialDragListItem* item : std::exchange(gridList, {})) PushItem(item);
}

void SpecialDargScollCtrl::TryToRemoveItem(SpecialDragListItem* item, bool ani) {
  if (!item) return;
  const Action remove = Bind(this, [this, item] {
    // RemoveItem reports whether the cell was still in the row, so a cell that something else took
    // out during the fade is not made a spare here.
    if (RemoveItem(item)) PushItem(item);
  });
  if (!ani) return remove();
  item->PlayCanvasHideAni().OnUpdate(Bind(this, &SpecialDargScollCtrl::MarkDirty)).OnComplete(remove);
}

bool SpecialDargScollCtrl::RemoveItem(SpecialDragListItem* item) {
  MarkDirty();
  return std::erase(gridList, item) > 0;
}

bool SpecialDargScollCtrl::TryToInsertItem(SpecialDragListItem* item) {
  if (!item) return false;
  if (GetItemById(item->GetId())) return true;
  const auto comesAfter = [item](const auto& other) { return other->GetId() > item->GetId(); };
  // Keeps the ids ascending provided the row already is: 7 goes into 2, 5, 9 before the 9, and 12
  // goes to the end.
  gridList.insert(std::ranges::find_if(gridList, comesAfter), item);
  MarkDirty();
  return true;
}

SpecialDragListItem* SpecialDargScollCtrl::PopItem() {
  if (cacheList.empty()) return item_template->Instantiate<SpecialDragListItem>(content()->sceneObject());
  SpecialDragListItem* const item = cacheList.front();
  cacheList.pop_front();
  return item;
}

void SpecialDargScollCtrl::PushItem(SpecialDragListItem* item) {
  item->Reset();
  cacheList.push_back(item);
}

void SpecialDargScollCtrl::MarkDirty() {
  is_dirty = true;
  Frames::Next();
}

void SpecialDargScollCtrl::LateUpdate() {
  // Layout clears m_checkedView, so the comparison below is then unequal and the visibility pass
  // runs even if the view has not moved.
  if (is_dirty) CaluItemPosAndContentSize();
  const Rect view = scrollRect->viewRect()->RectIn(content());
  if (std::exchange(m_checkedView, view) != view) CheckAllItemTexture(view);
}

void SpecialDargScollCtrl::CaluItemPosAndContentSize() {
  is_dirty = false;
  m_checkedView.reset();
  gridCenterList.clear();
  // Starting one gap to the left cancels the gap before the first cell. With a gap of 10 and two
  // cells 230 wide, the centres are 115 and 355 and the row ends at 470.
  float cursor = -gridSpace;
  for (SpecialDragListItem* item : gridList) {
    const float width = item->GetItemSize().x;
    item->SetItemAnchorPosX(gridCenterList.emplace_back(cursor + gridSpace + width / 2));
    cursor += gridSpace + width;
  }
  // At least as wide as the view, also for an empty row, which keeps the lower bound of the clamp
  // in GetContentAnchorPosXToSetItemInMiddle at or below 0.
  content()->SetSizeWithCurrentAnchors(kHorizontal, std::max(cursor, scrollRect->viewRect()->size().x));
}

void SpecialDargScollCtrl::CheckAllItemTexture(const Rect& view) {
  // Textures come back before any is lent, so that no more exist than there are cells in view.
  std::vector<SpecialDragListItem*> needShowList;
  for (SpecialDragListItem* item : gridList) {
    if (item->CheckRectIsOverlaps(view)) {
      needShowList.push_back(item);
    } else {
      item->TryToHideTexture();
    }
  }
  for (SpecialDragListItem* item : needShowList) item->TryToShowTexture();
}

int SpecialDargScollCtrl::GetItemIndex(int id) const {
  const auto found = std::ranges::find_if(gridList, [id](const auto& item) { return item->IsItem(id); });
  return found != gridList.end() ? static_cast<int>(found - gridList.begin()) : -1;
}

SpecialDragListItem* SpecialDargScollCtrl::GetItemByIndex(int index) const {
  return index >= 0 && index < std::ssize(gridList) ? gridList[index].get() : nullptr;
}

SpecialDragListItem* SpecialDargScollCtrl::GetItemById(int id, bool caluImmediately) {
  SpecialDragListItem* const item = GetItemByIndex(GetItemIndex(id));
  if (item && caluImmediately) CaluItemPosAndContentSize();
  return item;
}

int SpecialDargScollCtrl::GetCenterItemIndex() const {
  const auto distance = [this](const auto& item) {
    return std::abs(item->DistanceToCenter(scrollRect->viewRect()));
  };
  return gridList.empty()
             ? -1
             : static_cast<int>(std::ranges::min_element(gridList, {}, distance) - gridList.begin());
}

std::optional<Vec2> SpecialDargScollCtrl::GetItemAnchorPos(int index, bool caluImmediately) {
  if (caluImmediately) CaluItemPosAndContentSize();
  // Checked against gridCenterList, since its length can differ from that of gridList until the
  // next layout.
  if (index < 0 || index >= std::ssize(gridCenterList)) return std::nullopt;
  return Vec2(gridCenterList[index], 0);
}

std::optional<Vec3> SpecialDargScollCtrl::GetItemWorldPosByIndex(int index, bool caluImmediately) {
  if (caluImmediately) CaluItemPosAndContentSize();
  const SpecialDragListItem* const item = GetItemByIndex(index);
  return item ? std::optional(item->transform()->position()) : std::nullopt;
}

std::vector<int> SpecialDargScollCtrl::GetMagicItemIds() const {
  // A short strip is taken from its start.
  const int centre = gridList.size() > kWandPieces + 1 ? GetCenterItemIndex() : 0;
  std::vector<int> ids;
  // Nine steps are enough to collect five from either end of a long row. From index 1 they give 1,
  // 0, 2, 3, 4; neighbours beyond the end are null and skipped.
  for (const int step : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
    const SpecialDragListItem* const item = GetItemByIndex(centre + step);
    if (item && ids.size() < kWandPieces) ids.push_back(item->GetId());
  }
  return ids;
}

std::optional<float> SpecialDargScollCtrl::GetContentAnchorPosXToSetItemInMiddle(int index) {
  const std::optional<Vec2> centre = GetItemAnchorPos(index);
  if (!centre) return std::nullopt;
  const float viewWidth = scrollRect->viewRect()->size().x;
  // Near its ends the strip stops at the edge instead of centring. For a view of 1000 and ten
  // cells of 230 without gaps, index 5 has its centre at 1265 and gives -765, while index 0 would
  // give 385 and is held at 0.
  return Clamp(viewWidth / 2 - centre->x, viewWidth - content()->size().x, 0);
}

void SpecialDargScollCtrl::MoveToItem(int itemId, bool ani, std::function<void(bool)> onfinish) {
  const auto report = [onfinish = std::move(onfinish)](bool moved) {
    if (onfinish) onfinish(moved);
  };
  const std::optional<float> target = GetContentAnchorPosXToSetItemInMiddle(GetItemIndex(itemId));
  if (m_item || !target) return report(false);

  StopScrollRectMove();
  // From afar it jumps to within a screen's width first, so that the travel stays readable.
  const float reach = ani ? scrollRect->viewRect()->size().x : 0;
  // With a view of 1000, a target of -5000 and the strip at 0, it jumps to -4000 and slides the
  // rest. Without animation the reach is 0, so the clamp lands on the target.
  content()->SetAnchoredPosition(kHorizontal,
                                 Clamp(content()->anchoredPosition().x, *target - reach, *target + reach));
  if (!ani) return report(true);
  m_seq =
      TweenAnchorPosX(content(), *target, 0.3f).SetEase(Ease::Linear).OnComplete([report] { report(true); });
}

void SpecialDargScollCtrl::StopScrollRectMove() {
  m_seq.Complete();
  scrollRect->StopMovement();
}

void SpecialDargScollCtrl::OnInitializePotentialDrag(const PointerEventData&) {
  scrollRect->StopMovement();
}

void SpecialDargScollCtrl::OnBeginDrag(const PointerEventData& event) {
  if (drag_point_id != kNoPointer) return;
  drag_point_id = event.pointerId;
  canDragScrollView = true;
  m_item = GetListItemBeginDrag(event);
  if (m_item) {
    const Vec2 inCell = m_item->rectTransform()->ScreenToLocalPoint(event.pressPosition).value_or(Vec2(0));
    offset_startDarg = inCell - m_item->GetIconOffsetToItemCenter();
    TryDargListItem(event);
  }
  // Comes last because TryDargListItem may already have taken the piece out of the strip, and then
  // the scroll rect must not start a drag.
  if (canDragScrollView) scrollRect->OnBeginDrag(event);
}

SpecialDragListItem* SpecialDargScollCtrl::GetListItemBeginDrag(const PointerEventData& event) {
  // By the press: a quick mouse has left the cell, or the strip, by the time that its drag begins.
  const SceneObject* const hit = event.pointerPressRaycast.sceneObject;
  if (!hit || GetDragDirectorCondition(event) != GesTureType::Vertical) return nullptr;
  SpecialDragListItem* const item = hit->GetComponentInParent<SpecialDragListItem>();
  return item && item->IsBeginDragValid() ? item : nullptr;
}

void SpecialDargScollCtrl::OnDrag(const PointerEventData& event) {
  if (event.pointerId != drag_point_id) return;
  if (m_item) TryDargListItem(event);
  if (canDragScrollView) {
    scrollRect->OnDrag(event);
  } else {
    // The piece has left the strip, so scrolling ends and its leftover speed is dropped.
    // canDragScrollView stays false until the next drag begins, even if the piece comes back.
    scrollRect->OnEndDrag(event);
    scrollRect->StopMovement();
  }
}

void SpecialDargScollCtrl::TryDargListItem(const PointerEventData& event) {
  SpecialDragListItem* const item = m_item;
  // The piece's centre decides, not the finger. Held 30 above its centre in a strip 380 high, it
  // leaves when the finger is 220 above the middle.
  const float pieceY = content()->ScreenToLocalPoint(event.position).value_or(Vec2(0)).y - offset_startDarg.y;
  const bool inside = pieceY < content()->size().y / 2;
  if (inside) {
    item->SetMoveLocalPosY(pieceY);
    if (item->CurrentItemStatus() == ItemStatus::inOuter) {
      // Bringing a piece back spends the gesture.
      item->SetStatus(ItemStatus::inList);
      // Cleared so that OnEndDrag does not handle the same cell again; the local `item` still
      // serves the calls below.
      m_item = nullptr;
      Process_Item_EndDrag(item, event.position);
    }
  } else {
    canDragScrollView = false;
    item->SetStatus(ItemStatus::inOuter);
    item->ResetMovePosY();
  }
  m_chunkObjCtrl->OnDragCheck(inside, item->GetId(), event.position);
}

void SpecialDargScollCtrl::OnEndDrag(const PointerEventData& event) {
  // Also for a finger that was dropped in mid-drag, or the scroll rect would wait for it for good.
  scrollRect->OnEndDrag(event);
  if (event.pointerId != drag_point_id) return;
  drag_point_id = kNoPointer;
  if (SpecialDragListItem* item = std::exchange(m_item, nullptr)) Process_Item_EndDrag(item, event.position);
  if (canDragScrollView) TweenDecelerationRate();
}

void SpecialDargScollCtrl::Process_Item_EndDrag(SpecialDragListItem* item, Vec2 screenPos) {
  if (item->CurrentItemStatus() == ItemStatus::inList) {
    item->PlayMovePosYAni(0);
    m_chunkObjCtrl->DiscardChunk();
  } else if (item->CurrentItemStatus() == ItemStatus::inOuter && !m_chunkObjCtrl->OnCheckChunkComplete()) {
    m_chunkObjCtrl->GetChunkMoveAni(screenPos, Bind(m_chunkObjCtrl.get(), &ChunkObjCtrl::DiscardChunk));
    // Looks the cell up by id, because within the delay it may have been removed or given another
    // piece. A cell that is being pulled again is left alone, or its icon would show while its
    // piece is out on the board.
    DelayedCall(this, 0.15f, [this, id = item->GetId()] {
      SpecialDragListItem* const returned = GetItemById(id);
      if (returned && returned != m_item) returned->SetStatus(ItemStatus::inList);
    });
  }
}

// A flick first gathers speed and then brakes hard, so that it goes far and still stops soon.
void SpecialDargScollCtrl::TweenDecelerationRate() {
  tween_decelerationRate.Kill();
  const auto setRate = [this](float rate) { scrollRect->decelerationRate = rate; };
  // On its way from 1.5 to 0.1 the rate falls below 1, where speeding up turns into braking, after
  // about 0.11 of the 0.3 seconds.
  setRate(1.5f);
  tween_decelerationRate = TweenValue(this, 1.5f, 0.1f, 0.3f, setRate).SetEase(Ease::Linear);
}

void SpecialDargScollCtrl::ResetDragData() {
  if (SpecialDragListItem* item = std::exchange(m_item, nullptr)) {
    Log::Warning("ResetData ,m_item != null");
    item->ResetMovePosY();
    item->SetStatus(ItemStatus::inList);
  }
  m_chunkObjCtrl->DiscardChunk();
  drag_point_id = kNoPointer;
}

}  // namespace hueloom
