/*
 * Keeps the list of playing tweens and moves them on once per Update. The list holds strong
 * references and a Tween only a weak one, so a handle never keeps its tween alive. A sequence
 * takes its children out of the list and owns them, so Update drives the top level alone.
 * Callbacks may change the list while they run, which is why the loops that can run them work on
 * copies.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace hueloom {
namespace {

using StatePtr = std::shared_ptr<TweenState>;

struct Playing : std::vector<StatePtr> {};

// A tween plays from the next frame on.
StatePtr Launch(const Object* owner) {
  Frames::Next();
  return Immortal<Playing>().emplace_back(std::make_shared<TweenState>(owner));
}

StatePtr Live(const std::weak_ptr<TweenState>& handle) {
  StatePtr state = handle.lock();
  // A dead tween can stay in the list until Update sweeps it, so a lock that succeeds does not yet
  // mean that the tween is alive.
  return state && !state->isDead() ? state : nullptr;
}

template <class Field, class Value>
Tween Assign(const std::weak_ptr<TweenState>& handle, Field TweenState::*field, Value value) {
  if (const StatePtr state = Live(handle)) (*state).*field = std::move(value);
  return Tween(handle);
}

std::vector<StatePtr> OwnedBy(const Object* owner) {
  std::vector<StatePtr> owned;
  for (const StatePtr& state : Immortal<Playing>()) {
    if (owner && !state->isDead() && state->IsOwnedBy(owner)) owned.push_back(state);
  }
  return owned;
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
  Assign(m_state, &TweenState::overshoot, overshoot);
  return Assign(m_state, &TweenState::ease, ease);
}

Tween Tween::SetLoops(int count, LoopType type) const {
  Assign(m_state, &TweenState::loopType, type);
  return Assign(m_state, &TweenState::loops, count == 0 ? 1 : count);
}

Tween Tween::SetEase(Curve curve) const {
  return Assign(m_state, &TweenState::curve, std::move(curve));
}
Tween Tween::SetDelay(float seconds) const {
  return Assign(m_state, &TweenState::delay, seconds);
}
Tween Tween::SetRealTime(bool realTime) const {
  return Assign(m_state, &TweenState::realTime, realTime);
}
Tween Tween::OnStart(Action callback) const {
  return Assign(m_state, &TweenState::onStart, std::move(callback));
}
Tween Tween::OnUpdate(Action callback) const {
  return Assign(m_state, &TweenState::onUpdate, std::move(callback));
}
Tween Tween::OnComplete(Action callback) const {
  return Assign(m_state, &TweenState::onComplete, std::move(callback));
}
Tween Tween::OnLoopComplete(Action callback) const {
  return Assign(m_state, &TweenState::onLoopComplete, std::move(callback));
}
void Tween::Pause() const {
  Assign(m_state, &TweenState::paused, true);
}
void Tween::Play() const {
  Assign(m_state, &TweenState::paused, false);
  if (isPlaying()) Frames::Next();
}

bool Tween::isActive() const {
  return Live(m_state) != nullptr;
}

bool Tween::isPlaying() const {
  const StatePtr state = Live(m_state);
  return state && !state->paused;
}

float Tween::duration() const {
  const StatePtr state = Live(m_state);
  return state ? state->totalLength() : 0;
}

float Tween::elapsed() const {
  const StatePtr state = Live(m_state);
  // The stored time includes the delay: 0.4 into a delay of 1 gives -0.6, reported as 0.
  return state ? std::max(static_cast<float>(state->elapsed) - state->delay, 0.0f) : 0;
}

void Tween::Kill() const {
  if (const StatePtr state = Live(m_state)) state->Kill();
}

void Tween::Complete(bool withCallbacks) const {
  const StatePtr state = Live(m_state);
  // A child's time belongs to its sequence, so it can't be completed alone.
  if (state && !state->parent) state->Complete(withCallbacks);
}

Sequence::Sequence(const Object* owner) : Tween(Launch(owner)) {
  // The out-quad default would bend the timeline that all the children share.
  SetEase(Ease::Linear);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  const StatePtr sequence = Live(m_state);
  const StatePtr child = Live(tween.m_state);
  // With the sequence gone, the tween would otherwise play by itself.
  if (!sequence) tween.Kill();
  if (!sequence || !child || child->parent) return *this;

  std::erase(Immortal<Playing>(), child);
  // This is a plain pointer, since the sequence owns the child and a strong one back would keep
  // both alive for good.
  child->parent = sequence.get();
  child->loops = std::max(child->loops, 1);
  // The delay becomes part of the start time: inserted at 0.5, a child with delay 0.2 and length 1
  // starts at 0.7, and the loop lasts at least 1.7. Equal start times keep the order of insertion.
  time += child->delay;
  const auto place = std::ranges::upper_bound(sequence->children, time, {}, &TweenState::Child::startTime);
  sequence->children.insert(place, {time, child});
  sequence->loopLength = std::max(sequence->loopLength, time + child->totalLength());
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  // The empty interval marks the present end as the append time. After appending tweens of 0.3 and
  // then 0.2, a Join starts at 0.3.
  return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const StatePtr sequence = Live(m_state);
  return Insert(sequence ? sequence->lastAppendTime : 0, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const StatePtr sequence = Live(m_state)) {
    sequence->lastAppendTime = sequence->loopLength;
    sequence->loopLength += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  const StatePtr sequence = Live(m_state);
  // lastAppendTime stays as it is, so a Join after a callback still starts with what was appended
  // before it.
  return InsertCallback(sequence ? sequence->loopLength : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
  // The sequence's owner governs the call; a child needs only one that never dies.
  return Insert(time, DelayedCall(&Immortal<Object>(), 0, std::move(callback)));
}

Tween TweenProgress(const Object* owner, float duration, std::function<void(float)> apply, Action begin) {
  const StatePtr state = Launch(owner);
  state->loopLength = std::max(duration, 0.0f);
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  return Tween(state);
}

Tween DelayedCall(const Object* owner, float seconds, Action callback) {
  return TweenProgress(owner, seconds, {}).OnComplete(std::move(callback));
}

bool Tweens::IsTweening(const Object* owner) {
  return !OwnedBy(owner).empty();
}

void Tweens::Kill(const Object* owner) {
  for (const StatePtr& state : OwnedBy(owner)) state->Kill();
}

void Tweens::Complete(const Object* owner, bool withCallbacks) {
  for (const StatePtr& state : OwnedBy(owner)) state->Complete(withCallbacks);
}

void Tweens::Update() {
  // The copy keeps each tween alive and the loop valid while callbacks launch or kill others. The
  // checks below are made for each tween in its turn, because an earlier callback may have killed
  // it or put it in a sequence.
  const Playing snapshot = Immortal<Playing>();
  for (const StatePtr& state : snapshot) {
    if (state->isDead() || state->paused || state->parent) continue;
    const float step = state->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!Guarded("tween", [&] { state->Advance(step); })) state->Kill();
  }
  // What the dead ones captured is released only after the list is whole again.
  const Playing beforeSweep = Immortal<Playing>();
  std::erase_if(Immortal<Playing>(), [](const StatePtr& state) { return state->isDead(); });
  // What goes on, or was launched or played again by a callback, moves in the next frame.
  if (std::ranges::any_of(Immortal<Playing>(), [](const StatePtr& state) { return !state->paused; })) {
    Frames::Next();
  }
}

void Tweens::KillAll() {
  // The list is emptied before its tweens are released, so whatever their captures do on
  // destruction meets an empty list.
  std::exchange(Immortal<Playing>(), {}).clear();
}

}  // namespace hueloom
