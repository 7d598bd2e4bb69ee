#include "engine/tween/tween_state.h"

#include <limits>
#include <utility>

namespace hueloom {
namespace {

// Frame steps and sums of durations miss a round number by a hair.
constexpr double kTimeSlack = 1e-5;

}  // namespace

// What one track captured may, as it is released, use the handle of another, which must not look up here.
TweenState::~TweenState() {
  for (const Child& child : children) child.state->Kill();
}

void TweenState::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed + kTimeSlack < delay) return;
  Seek(elapsed - delay, true, true);
  if (m_finished) Finish();
}

void TweenState::Complete(bool withCallbacks) {
  if (isEndless()) return Kill();
  Seek(totalLength(), true, withCallbacks);
  Finish();
}

// Dead before its last callback runs, so that the callback can neither complete it again nor find it active.
void TweenState::Finish() {
  if (isDead()) return;
  Kill();
  if (const Action callback = std::exchange(onComplete, {})) callback();
}

void TweenState::Fire(const Action& callback) const {
  if (callback && !isDead()) Action{callback}();
}

// Every callback may kill or complete this tween, so state changes before each and is checked after it.
void TweenState::Seek(double time, bool ownCallbacks, bool innerCallbacks) {
  if (isDead()) return;
  if (!std::exchange(m_started, true) && ownCallbacks) Fire(onStart);
  if (!std::exchange(m_captured, true)) Fire(begin);

  const int loopCount = isEndless() ? std::numeric_limits<int>::max() : loops;
  const double position = loopLength > 0 ? (time + kTimeSlack) / loopLength : isEndless() ? 0.5 : loopCount;
  const int loop = static_cast<int>(std::clamp<double>(position, 0, loopCount));
  while (m_loopsDone < loop && !isDead()) {
    ShowLoop(m_loopsDone, 1, innerCallbacks);
    if (++m_loopsDone < loopCount && loopType == LoopType::Restart) RestartChildren();
    if (ownCallbacks) Fire(onLoopComplete);
  }
  if (loop < loopCount) {
    const double intoLoop = time - static_cast<double>(loop) * loopLength;
    ShowLoop(loop, loopLength > 0 ? Clamp01(static_cast<float>(intoLoop / loopLength)) : 1, innerCallbacks);
  }
  if (ownCallbacks) Fire(onUpdate);

  if (loop == loopCount && !std::exchange(m_finished, true) && parent && ownCallbacks) Fire(onComplete);
}

void TweenState::ShowLoop(int loop, float fraction, bool callbacks) {
  if (isDead()) return;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  const float progress =
      curve.empty() ? Evaluate(ease, fraction, overshoot) : curve.Evaluate(fraction * curve.duration());
  if (apply) apply(progress);
  if (!children.empty()) ShowChildren(Clamp01(progress) * loopLength, callbacks);
}

void TweenState::ShowChildren(float time, bool callbacks) {
  // Going back, the earliest track has the last word on a value that several of them move.
  if (time < std::exchange(m_shownTime, time)) {
    for (std::size_t i = children.size(); i-- > 0;) {
      TweenState& child = *children[i].state;
      const double local = std::clamp(time - children[i].startTime, 0.0f, child.totalLength());
      if (!child.m_captured || child.totalLength() == 0 || local == child.m_soughtTime) continue;
      child.m_soughtTime = local;
      child.m_loopsDone = 0;
      child.Seek(local, false, false);
    }
    return;
  }
  for (std::size_t i = 0; i < children.size() && time + kTimeSlack >= children[i].startTime; ++i) {
    const std::shared_ptr<TweenState> child = children[i].state;
    const double local = std::clamp(time - children[i].startTime, 0.0f, child->totalLength());
    if (std::exchange(child->m_soughtTime, local) != local) child->Seek(local, callbacks, callbacks);
  }
}

// Puts the values back for another loop. The children keep the start values that they captured.
void TweenState::RestartChildren() {
  ShowChildren(-1, false);
  for (const Child& child : children) {
    TweenState& state = *child.state;
    state.RestartChildren();
    state.m_soughtTime = -1;
    state.m_loopsDone = 0;
    state.m_started = false;
    state.m_finished = false;
  }
}

}  // namespace hueloom
