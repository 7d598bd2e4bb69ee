/*
 * Lines up cards in a scroll rect's content, scales them by their distance from the viewport's
 * middle and selects the nearest. Init has to run first, then SetItems, which computes the card
 * centres that the other steps work from. A drag's end or a SnapMoveTo leads through StartSnap to
 * Inertia, which waits for the coast to slow down, and then to Reverse, which glides to the
 * nearest card. Update drives these states and rescales the cards once the content has moved;
 * BreakSnap cancels both the states and a running tween.
 */
#include "widgets/carousel/snap_scroll_view.h"

#include <limits>

#include "engine/core/frames.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"

namespace hueloom {
namespace {

constexpr float moveTime = 0.5f;
// In canvas units a second; a coast that is slower than this gives way to the glide.
constexpr float snapReverseSpeed = 500;

}  // namespace

void SnapScrollView::Init() {
  // A second run would add the listener again.
  if (isInited) return;
  scrollRect = GetComponent<ScrollRect>();
  contentRectTrans = scrollRect->content;
  if (!scrollRect->horizontal || contentRectTrans->pivot().x > 0) Log::Error("目前只支持横向从左往右列表");
  // Read only here, so a later change of the viewport's size or of the deceleration rate is not
  // followed.
  scrollHalfSize = scrollRect->viewRect()->size() / 2.0f;
  snapDecelerate = scrollRect->decelerationRate;
  // The scroll rect moves the content after the update; the next one scales the cards to it.
  scrollRect->onValueChanged.Add(this, [this](Vec2) { AskWhileMoving(); });
  isInited = true;
}

void SnapScrollView::SetItems(std::shared_ptr<Items> items, int defaultIndex) {
  if (!isInited) return;
  // A move that is under way aims at a card of the old row.
  BreakSnap();
  // Handing in the same list again must not empty it.
  if (gridList && gridList != items) gridList->clear();
  gridList = std::move(items);
  CaluItemPosAndContentSize();
  SetSelectIndex(defaultIndex);
}

void SnapScrollView::CaluItemPosAndContentSize() {
  gridCenterList.clear();
  if (!gridList || gridList->empty()) return;

  // The space that lets an end card reach the middle. In a viewport of 600 with cards of 200 and
  // 400 and a gap of 20, the margins are 200 and 100, the centres 300 and 620, and the content is
  // 920 wide; centring the second card puts the content at -320.
  const auto margin = [this](const ISnapScollViewItem* card) {
    return std::max(0.0f, scrollHalfSize.x - card->GetItemSize().x / 2);
  };
  float x = margin(gridList->front());
  float height = 0;
  for (ISnapScollViewItem* card : *gridList) {
    const Vec2 size = card->GetItemSize();
    card->SetItemAnchorPos(gridCenterList.emplace_back(x + size.x / 2, 0));
    height = std::max(height, size.y);
    x += size.x + gridSpace;
  }
  contentRectTrans->SetSize({x - gridSpace + margin(gridList->back()), height});
}

Vec2 SnapScrollView::CaleContenPosWhenItemInCenter(int index) const {
  return HasCard(index) ? Vec2(scrollHalfSize.x - gridCenterList[index].x, gridCenterList[index].y) : Vec2(0);
}

Vec2 SnapScrollView::GetCurrentContentCenterPos() const {
  // The point of the content that now lies in the viewport's middle, in the same coordinates as
  // the card centres.
  return scrollHalfSize - contentRectTrans->anchoredPosition();
}

void SnapScrollView::SetCurrentIndex(int index) {
  if (!HasCard(index)) return;
  BreakSnap();
  SetSelectIndex(index);
}

void SnapScrollView::SetSelectIndex(int index) {
  scrollRect->StopMovement();
  contentRectTrans->SetAnchoredPosition(CaleContenPosWhenItemInCenter(index));
  // Set before UpdateScale, which raises its events only if it finds a card other than this one
  // nearest.
  curSelectIndex = index;
  OnSelectGridChanged.Raise(index);
  UpdateScale();
}

void SnapScrollView::UpdateScale() {
  m_scaledAt = contentRectTrans->anchoredPosition();
  int nearest = curSelectIndex;
  float minDistance = std::numeric_limits<float>::max();
  // The owner may have shortened the list, or destroyed cards, since they were laid out.
  for (int i = 0; i < cardCount() && i < std::ssize(*gridList); ++i) {
    ISnapScollViewItem* const card = (*gridList)[i];
    const float distance = DistanceFromMiddle(gridCenterList[i]);
    // Cards well outside the viewport keep their last scale and cannot be selected.
    if (!card || distance > scrollHalfSize.x + card->GetItemSize().x) continue;
    card->SetItemInterp(scaleCurve.Evaluate(distance / scrollHalfSize.x));
    if (distance < minDistance) {
      nearest = i;
      minDistance = distance;
    }
  }

  if (nearest == curSelectIndex) return;
  curSelectIndex = nearest;
  OnSelectGridChanged.Raise(nearest);
  OnScrollEndDrag.Raise(nearest);
}

void SnapScrollView::Update() {
  if (!isInited) return;
  // Reverse is tested first, so a glide that starts in the Inertia branch takes its first step in
  // the next update.
  if (snapState == SnapState::Reverse) {
    UpdateSnapReverse();
  } else if (snapState == SnapState::Inertia) {
    UpdateSnapInertia();
  }
  if (contentRectTrans->anchoredPosition() != m_scaledAt) UpdateScale();
  AskWhileMoving();
}

void SnapScrollView::AskWhileMoving() const {
  if (!isInited) return;
  if (snapState != SnapState::None || contentRectTrans->anchoredPosition() != m_scaledAt) Frames::Next();
}

void SnapScrollView::OnBeginDrag(const PointerEventData&) {
  if (!isInited) return;
  OnScrollStartDrag.Raise();
  BreakSnap();
}

void SnapScrollView::SnapMoveTo(int index, bool isAnimation) {
  if (index == curSelectIndex || !HasCard(index)) return;
  OnScrollStartDrag.Raise();
  // Has to precede the new tween, since it kills those on the content.
  BreakSnap();
  scrollRect->StopMovement();

  const Vec2 target = CaleContenPosWhenItemInCenter(index);
  if (isAnimation) {
    TweenAnchorPos(contentRectTrans, target, moveTime).OnComplete(Bind(this, &SnapScrollView::StartSnap));
  } else {
    contentRectTrans->SetAnchoredPosition(target);
    // The selection has not changed yet; UpdateScale changes it in a later Update, once it sees
    // the content's new position.
    StartSnap();
  }
}

void SnapScrollView::StartSnap() {
  // The check for cards guarantees that StartSnapReverse finds a nearest one.
  if (isSnap && cardCount() > 0) snapState = SnapState::Inertia;
  AskWhileMoving();
}

void SnapScrollView::UpdateSnapInertia() {
  if (std::abs(scrollRect->velocity().x) < snapReverseSpeed) StartSnapReverse();
}

void SnapScrollView::StartSnapReverse() {
  snapState = SnapState::Reverse;
  scrollRect->StopMovement();
  const auto nearest = std::ranges::min_element(gridCenterList, {},
                                                [this](Vec2 centre) { return DistanceFromMiddle(centre); });
  snapTargetPos = CaleContenPosWhenItemInCenter(static_cast<int>(nearest - gridCenterList.begin()));
}

void SnapScrollView::UpdateSnapReverse() {
  const Vec2 position = contentRectTrans->anchoredPosition();
  // Each step covers a share of what is left, so the glide needs a cut-off to end. With a share of
  // 0.1 and 100 units to go, the steps are 10, 9, 8.1 and so on; once less than 1 is left, the
  // content is put exactly on the target.
  const bool arrived = std::abs(position.x - snapTargetPos.x) < 1;
  contentRectTrans->SetAnchoredPosition(arrived ? snapTargetPos
                                                : Lerp(position, snapTargetPos, snapDecelerate));
  if (arrived) EndSnap();
}

void SnapScrollView::EndSnap() {
  scrollRect->StopMovement();
  // Cleared before UpdateScale, because a handler of its events may start a new move, whose state
  // must survive.
  snapState = SnapState::None;
  UpdateScale();
}

void SnapScrollView::BreakSnap() {
  snapState = SnapState::None;
  Tweens::Kill(contentRectTrans);
}

}  // namespace hueloom
