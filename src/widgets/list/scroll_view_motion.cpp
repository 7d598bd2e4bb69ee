// Drags, which nested lists share out among themselves, and scrolling by code.
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "widgets/list/scroll_view.h"

namespace hueloom {
namespace {

constexpr float kDefaultScrollSeconds = 0.5f;

}  // namespace

ScrollRect* ScrollView::enclosingScrollRect() const {
  const SceneObject* parent = sceneObject()->parent();
  return parent ? parent->GetComponentInParent<ScrollRect>() : nullptr;
}

Vec2 ScrollView::TransformScreenVectorToCanvasVector(Vec2 pixels) const {
  return canvas() ? pixels / canvas()->scaleFactor() : pixels;
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
  if (!m_isCanDrag || m_isTweening) return;
  m_isDrag = true;
  m_dragStartTime = Time::time();
  DoBaseOnBeginDrag(event);
  TouchScrollBegin(event.pressPosition, event);
  m_preTouchPos = event.pressPosition;
  if (ScrollRect* outer = enclosingScrollRect()) outer->OnBeginDrag(event);
  m_isTriggerScroll = m_isTriggerParentScroll = false;
}

void ScrollView::OnDrag(const PointerEventData& event) {
  if (!m_isDrag || m_isTweening) return;
  if (m_isTriggerScroll) {
    ScrollByDrag(event);
  } else if (!m_isTriggerParentScroll) {
    DecideDrag(event);
  } else if (ScrollRect* outer = enclosingScrollRect()) {
    outer->OnDrag(event);
  }
  m_preTouchPos = event.position;
}

void ScrollView::DecideDrag(const PointerEventData& event) {
  const Vec2 travel = glm::abs(TransformScreenVectorToCanvasVector(event.position - event.pressPosition));
  const RectAxis dominant = travel.y > travel.x ? kVertical : kHorizontal;
  if (dominant == kVertical ? vertical : horizontal) {
    m_isTriggerScroll = travel[dominant] >= m_dragThreshold[dominant];
    if (m_isTriggerScroll) ScrollByDrag(event);
  } else if (ScrollRect* outer = enclosingScrollRect()) {
    outer->OnDrag(event);
    const auto* outerList = outer->GetComponentInParent<ScrollView>();
    m_isTriggerParentScroll =
        outerList && (outerList->m_isTriggerScroll || outerList->m_isTriggerParentScroll);
  }
}

void ScrollView::ScrollByDrag(const PointerEventData& event) {
  DoBaseOnDrag(event);
  TouchScroll(m_preTouchPos, event.position, event);
}

void ScrollView::OnEndDrag(const PointerEventData& event) {
  if (!m_isDrag || m_isTweening) return;
  m_dragEndTime = Time::time();
  DoBaseOnEndDrag(event);
  TouchScrollEnd(m_preTouchPos, event.position, event);
  m_preTouchPos = event.position;
  m_isDrag = false;
  if (ScrollRect* outer = enclosingScrollRect(); outer && !m_isTriggerScroll) outer->OnEndDrag(event);
  m_isTriggerScroll = m_isTriggerParentScroll = false;
}

void ScrollView::TouchScrollBegin(Vec2 press, const PointerEventData& event) {
  OnTouchScrollBegin.Raise(press, event);
}

void ScrollView::TouchScroll(Vec2 previous, Vec2 current, const PointerEventData& event) {
  OnTouchScroll.Raise(previous, current, event);
}

void ScrollView::TouchScrollEnd(Vec2 previous, Vec2 current, const PointerEventData& event) {
  OnTouchScrollEnd.Raise(previous, current, event);
}

void ScrollView::OnScroll(const PointerEventData& event) {
  if (!m_isCanDrag || m_isTweening) return;
  ScrollRect::OnScroll(event);
  OnWheelScroll.Raise(event);
}

bool ScrollView::isAutoScrolling() const {
  return glm::dot(velocity(), velocity()) >= 1e-10f || m_isTweening;
}

Vec2 ScrollView::CalculateContentTargetPosByItem(const ScrollViewItemData& entry) {
  const Vec2 spare = (viewRect()->size() - GetSize(entry)) / 2.0f;
  const Vec2 centred = Vec2(spare.x, -spare.y) - entry.presetPos();
  Vec2 target = content->anchoredPosition();
  if (horizontal || vertical) target[axis()] = centred[axis()];
  return GetClampContentPosition(target);
}

void ScrollView::ScrollToItem(int index, Action onFinish) {
  ScrollToItem(index, kDefaultScrollSeconds, std::move(onFinish));
}

void ScrollView::ScrollToItem(int index, float time, Action onFinish) {
  const ScrollViewItemData::Ptr entry = GetDataByIndex(index);
  if (!entry || m_isTweening || !entry->IsPresetPosValid()) return;
  DoContentScroll(CalculateContentTargetPosByItem(*entry), time, std::move(onFinish));
}

void ScrollView::ScrollToPos(Vec2 pos, float time, Action onFinish) {
  if (m_isTweening || (!horizontal && !vertical)) return;
  Vec2 target = content->anchoredPosition();
  target[axis()] = pos[axis()];
  DoContentScroll(target, time, std::move(onFinish));
}

void ScrollView::MoveToItem(int index) {
  const ScrollViewItemData::Ptr entry = GetDataByIndex(index);
  if (entry && !m_isTweening) SetContentAnchoredPosition(CalculateContentTargetPosByItem(*entry));
}

void ScrollView::StopScroll(bool isInvokeComplete) {
  // Cleared first, as the completion may start the next scroll.
  const Tween running = std::exchange(m_seq, {});
  m_isTweening = false;
  if (isInvokeComplete) running.Complete();
  running.Kill();
}

void ScrollView::DoContentScroll(Vec2 target, float time, Action onFinish) {
  m_seq.Kill();
  m_isTweening = true;
  StopMovement();
  m_seq = TweenAnchorPos(content, target, time)
              .SetEase(Ease::Linear)
              .OnComplete(Bind(this, [this, onFinish = std::move(onFinish)] {
                m_isTweening = false;
                m_seq = {};
                if (onFinish) onFinish();
              }));
}

}  // namespace hueloom
