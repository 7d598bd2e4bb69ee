/*
 * Packs cards of mixed sizes into a vertical grid and shows those that meet the viewport. The
 * layout sorts m_dataList by slot, so that index order runs from top to bottom; the refresh and
 * scroll checks rely on this to stop early. Cells are shown as an unbroken run of indices, even
 * where a card inside the run is out of view.
 */
#include "widgets/list/gallery_scroll_view.h"

#include <queue>

#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"

namespace hueloom {
namespace {

constexpr int kRecyclesPerCheck = 20;
constexpr float kEdgeTolerance = 0.01f;

// A free slot of the grid.
struct PosData {
  int id = 0;
  Vec2 pos{0};
};

}  // namespace

void GalleryScrollView::OnCalculateItemPosByVertical() {
  // The tolerance lets a last column that fits exactly survive rounding.
  const float right = viewportBounds().width - paddingRight() + kEdgeTolerance;
  const Vec2 base = m_baseItemSize;
  // A pitch of at least 1 keeps the slot loop below moving, and so ending, when the base size and
  // gap are both 0.
  const Vec2 pitch = glm::max(base + space(), Vec2(1));
  std::queue<PosData> freeSlots;
  Vec2 rowCorner = paddingCorner();
  int nextId = 0;

  for (const auto& entry : m_dataList) {
    auto* card = dynamic_cast<GalleryScrollViewItemData*>(entry.get());
    if (!card) continue;

    PosData slot{nextId++, rowCorner};
    // Base cards fill the oldest free slot first; a larger card always starts a new row and leaves
    // earlier slots open for later base cards.
    if (card->isBaseItem() && !freeSlots.empty()) {
      slot = freeSlots.front();
      freeSlots.pop();
    } else {
      const Vec2 size = GetSize(*card);
      Vec2 free(rowCorner.x + size.x + spaceX(), rowCorner.y);
      rowCorner.y -= size.y + spaceY();
      // A base card opens the rest of its row, and a larger one a single column beside it.
      for (; free.x + base.x <= right && (card->isBaseItem() || free.y - base.y >= rowCorner.y);
           free += card->isBaseItem() ? Vec2(pitch.x, 0) : Vec2(0, -pitch.y)) {
        // With a base of 100 by 100, gaps of 10, no padding and a width of 320, a card of 210 by
        // 210 at the corner frees (220, 0) and (220, -110). A third slot at -220 would reach below
        // the card's row.
        freeSlots.push({nextId++, free});
      }
    }
    card->SetPresetPos(slot.pos);
    card->SetId(slot.id);
    card->SetIndex(slot.id);
  }

  m_contentHeight = std::abs(rowCorner.y) + paddingBottom();
  // A late base card can fill a slot above an earlier large one. Base, large, base in three
  // columns get slots 0, 3 and 1, so the last card moves ahead of the large one. The data indices
  // are renewed afterwards to match.
  std::ranges::stable_sort(m_dataList, {}, &ScrollViewItemData::index);
  RefreshDataIndex();
}

void GalleryScrollView::UpdateContentSize() {
  if (vertical) SetContentHeight(m_contentHeight);
}

void GalleryScrollView::SetContentHeight(float height) {
  ScrollView::SetContentHeight(std::max(height, MinContentHeigth));
}

float GalleryScrollView::TopOf(int index) const {
  // Preset positions go down from 0 and scrolling raises the content: a card at -220 with the
  // content at 150 has its top at -70.
  return content->anchoredPosition().y + m_dataList[index]->presetPos().y;
}

float GalleryScrollView::BottomOf(int index) {
  return TopOf(index) - GetSize(*m_dataList[index]).y;
}

void GalleryScrollView::OnRefresh() {
  RecycleAllItem();
  if (m_dataList.empty()) return Log::Error("GalleryScrollView => __Refresh fail, data is wrong");

  const Rect view = viewportBounds();
  // A horizontal list skips both view tests and shows every card.
  for (int i = 0; i < DataCount() && (!vertical || TopOf(i) >= view.yMin()); ++i) {
    // Once a tall card shows, so do the cards beside it, or the chain would have a gap that nothing fills.
    if (!vertical || FirstItem() || BottomOf(i) <= view.yMax()) ShowEntry(i, End::Tail);
  }
}

void GalleryScrollView::CheckFirstItemIsNeedRecycle() {
  RecycleBeyond(End::Head, kRecyclesPerCheck);
}

void GalleryScrollView::CheckLastItemIsNeedRecycle() {
  RecycleBeyond(End::Tail, kRecyclesPerCheck);
}

bool GalleryScrollView::CheckFirstItemIsNeedUpdate() {
  if (horizontal || !FirstItem()) return false;
  const Rect view = viewportBounds();
  // The list may have shrunk since the cell was shown, so the index is capped to keep the search
  // inside it.
  const int first = std::min(FirstItem()->dataIndex(), DataCount());

  // A tall card may reach into view from behind several cards that do not.
  int lowest = first;
  for (int i = first - 1; i >= 0; --i) {
    const float above = BottomOf(i) - view.yMax();
    // The search gives up at a card that ends two viewport heights or more above the view, which
    // bounds the work in a long list.
    if (above >= 2 * view.height) break;
    if (above <= 0) lowest = i;
  }
  // Runs backwards through every index down to the lowest, so that each cell joins at the head
  // next to its neighbour.
  for (int i = first - 1; i >= lowest; --i) ShowEntry(i, End::Head);
  return lowest < first;
}

bool GalleryScrollView::CheckLastItemIsNeedUpdate() {
  if (horizontal || !LastItem()) return false;
  const int next = LastItem()->dataIndex() + 1;
  int i = next;
  // Entries added since the last Refresh have no place yet.
  for (; i < DataCount() && m_dataList[i]->IsPresetPosValid() && TopOf(i) >= viewportBounds().yMin(); ++i) {
    ShowEntry(i, End::Tail);
  }
  return i > next;
}

void GalleryScrollView::ScrollToPos(Vec2 pos, float time, Action onFinish) {
  // A call during a drag or another tween is dropped, and its onFinish is not called.
  if (m_isTweening || isDrag()) return;
  StopMovement();
  m_isTweening = true;
  const Tween move =
      horizontal ? TweenAnchorPosX(content, pos.x, time) : TweenAnchorPosY(content, pos.y, time);
  move.OnComplete(Bind(this, [this, onFinish = std::move(onFinish)] {
    // Cleared before the callback, so that onFinish can itself start another scroll.
    m_isTweening = false;
    if (onFinish) onFinish();
  }));
}

}  // namespace hueloom
