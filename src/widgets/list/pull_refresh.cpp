/*
 * Turns the end of a drag into a refresh request. OnTouchScrollEnd records a pull in m_status, and
 * Update then asks the handler through Trigger, which on acceptance disables the list and tweens
 * the content to its held position. FinishRefresh undoes this through Reset. The tail check
 * bypasses these states: it asks its handler directly and starts a cool-down if accepted.
 */
#include "widgets/list/pull_refresh.h"

#include <utility>

#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"

namespace hueloom {
namespace {

constexpr float kSettleSeconds = 0.2f;

}  // namespace

void PullRefresh::Init() {
  if (std::exchange(isInit, true)) return;
  scrollRect = GetComponent<ScrollView>();
  Reset();
  if (!scrollRect) return;
  scrollRect->OnTouchScrollEnd.Add(this, &PullRefresh::OnTouchScrollEnd);
  scrollRect->OnWheelScroll.Add(this, &PullRefresh::OnWheelScroll);
}

void PullRefresh::Reset() {
  m_status = Status::None;
  for (SceneObject* tip : {pullDownSetting.tip, pullUpSetting.tip}) {
    if (tip) tip->SetActive(false);
  }
  // Finishing a pull therefore also ends the tail's cool-down.
  m_tailCoolDownEnd = 0;
  // A tween still running would carry the content on to the held position.
  m_tweener.Kill();
}

void PullRefresh::FinishRefresh() {
  if (!scrollRect) return;
  scrollRect->SetEnabled(true);
  Reset();
}

void PullRefresh::ForceFinish() {
  FinishRefresh();
  // A negative offset means the content is pulled below its top.
  if (!scrollRect || offset() >= 0) return;
  scrollRect->content->SetAnchoredPosition(kVertical, 0);
  // The list follows it in its next pass.
  Frames::Next();
}

void PullRefresh::OnTouchScrollEnd(Vec2, Vec2, const PointerEventData& event) {
  if (!enabled()) return;
  const float rise = event.position.y - event.pressPosition.y;
  if (rise < 0 && pullDownSetting.enable && offset() <= -pullDownSetting.height) {
    m_status = Status::TriggerPullDown;
    // With content of 3000 in a viewport of 1000, endOffset is 2000, so a pull height of 120
    // triggers from an offset of 2120.
    Frames::Next();
  } else if (rise > 0 && pullUpSetting.enable && offset() >= endOffset() + pullUpSetting.height) {
    m_status = Status::TriggerPullUp;
    Frames::Next();
  } else if (rise > 0) {
    CheckTail();
  }
}

void PullRefresh::OnWheelScroll(const PointerEventData& event) {
  if (enabled() && event.scrollDelta.y < 0) CheckTail();
}

void PullRefresh::CheckTail() {
  // Works on a copy, so a handler may replace the settings while it runs.
  const LimitRefreshSetting tail = tailRefreshSetting;
  if (!tail.enable || Time::time() < m_tailCoolDownEnd || offset() < endOffset() - tail.height) return;
  if (tail.triggerHandler && tail.triggerHandler()) m_tailCoolDownEnd = Time::time() + tail.interval;
}

void PullRefresh::Update() {
  if (m_status == Status::TriggerPullDown) {
    Trigger(pullDownSetting, Status::WaitPullDownRefresh, -pullDownSetting.elasticHeight);
  } else if (m_status == Status::TriggerPullUp) {
    Trigger(pullUpSetting, Status::WaitPullUpRefresh, endOffset() + pullUpSetting.elasticHeight);
  }
}

void PullRefresh::Trigger(const PullRefreshSetting& setting, Status waiting, float holdAt) {
  // Copied for the same reason as in CheckTail.
  const RefreshHandler handler = setting.triggerHandler;
  // A handler that finishes its refresh at once has reset the status, and nobody would let go of the list
  // again.
  if (!handler || !handler() || m_status == Status::None) {
    m_status = Status::None;
    return;
  }
  m_status = waiting;
  scrollRect->SetEnabled(false);
  m_tweener = TweenAnchorPosY(scrollRect->content, holdAt, kSettleSeconds);
  if (setting.tip) setting.tip->SetActive(true);
}

}  // namespace hueloom
