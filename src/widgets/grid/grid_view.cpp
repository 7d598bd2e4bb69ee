/*
 * Places entries in strands and keeps cells only for those near the viewport. The layout gives
 * each entry a preset position, which OnRefresh and the scroll checks then compare with the
 * viewport. Shown cells cover a run of consecutive indices, extended one entry at a time at either
 * end.
 */
#include "widgets/grid/grid_view.h"

namespace hueloom {

void GridView::OnCalculateItemPos() {
  if (straightCount >= 1) ScrollView::OnCalculateItemPos();
}

void GridView::LayOutInStrands(RectAxis along) {
  const RectAxis across = along == kHorizontal ? kVertical : kHorizontal;
  Vec2 position = paddingCorner();
  Vec2 step{0};  // Past the entry placed last, rightwards and downwards.
  int inStrand = 0;
  const auto closeStrand = [&] {
    // The strand advances by the step of its last entry, so that entry's size alone sets where the
    // next strand begins.
    position[along] += step[along];
    position[across] = paddingCorner()[across];
    inStrand = 0;
  };

  for (const auto& entry : m_dataList) {
    // A spacer closes the strand before it only if that strand holds something; a full one has
    // already closed, and closing twice would leave an empty strand.
    if (entry->IsSpaceItem() && inStrand > 0) closeStrand();
    entry->SetPresetPos(position);
    // Y runs downwards as negative values. With a straightCount of 3, entries of 100 by 100 and
    // gaps of 10, a vertical list steps x by 110 twice, then returns to the corner with y 110
    // lower.
    step = (GetSize(*entry) + space()) * Vec2(1, -1);
    position[across] += step[across];
    if (entry->IsSpaceItem() || ++inStrand == straightCount) closeStrand();
  }
}

void GridView::OnRefresh() {
  RecycleAllItem();
  for (int i = 0; i < DataCount(); ++i) {
    if (CrossesViewport(ViewportBoundsOf(*m_dataList[i]))) {
      ShowEntry(i, End::Tail);
    } else if (FirstItem()) {
      // Entries lie in scroll order, so the first one out of view after a shown one ends the
      // search.
      break;
    }
  }
}

void GridView::FollowScroll(MoveDirection direction) {
  if (direction == MoveDirection::Up || direction == MoveDirection::Left) {
    CheckFirstStrandIsNeedRecycle();
    CheckLastStrandIsNeedUpdate();
  } else {
    CheckLastStrandIsNeedRecycle();
    CheckFirstStrandIsNeedUpdate();
  }
  RefillIfEmpty();
}

void GridView::CheckFirstStrandIsNeedUpdate() {
  RepeatCheck(End::Head, "Update", kStepsPerCheck,
              [this] { return FirstItem() && ShowIfDue(FirstItem()->dataIndex() - 1, End::Head); });
}

void GridView::CheckLastStrandIsNeedUpdate() {
  RepeatCheck(End::Tail, "Update", kStepsPerCheck,
              [this] { return LastItem() && ShowIfDue(LastItem()->dataIndex() + 1, End::Tail); });
}

bool GridView::ShowIfDue(int index, End end) {
  // Entries added since the last Refresh have no place yet.
  const ScrollViewItemData::Ptr entry = GetDataByIndex(index);
  if (!entry || !entry->IsPresetPosValid()) return false;
  // A distance of 0 counts as due, so an entry that just touches the edge is shown.
  return DistanceBeyond(ViewportBoundsOf(*entry), end, Edge::Near) <= 0 && ShowEntry(index, end);
}

}  // namespace hueloom
