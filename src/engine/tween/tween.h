#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/bind.h"
#include "engine/core/math.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace hueloom {

class TweenState;

enum class LoopType { Restart, Yoyo };

// A handle on an animation that plays by itself from the next tween update, until it completes, is killed,
// or its owner is destroyed; after that, and on a default handle, every call does nothing. Main thread only.
//
//   m_slide = TweenLocalMove(panel, target, 0.3f).SetEase(Ease::OutCubic).OnComplete(Bind(this, &X::Done));
//   Sequence(this).Append(TweenScale(card, 1.1f, 0.1f)).AppendInterval(1).AppendCallback([this] { Hide(); });
//
// Callbacks never run once the owner is gone, so they may capture the owner; anything else needs Bind.
// Any of them may kill or complete any tween.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

  // Out-quad unless set; linear for a sequence.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  // Inside a sequence kForever counts as once.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Runs in real time, whatever the time scale.
  Tween SetRealTime(bool realTime = true) const;

  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnLoopComplete(Action callback) const;
  Tween OnComplete(Action callback) const;

  bool isActive() const;
  bool isPlaying() const;
  // With all loops, without the delay.
  float duration() const;
  float elapsed() const;

  void Pause() const;
  void Play() const;
  // Stops where it is, with no callback.
  void Kill() const;
  // Jumps to the end and calls OnComplete; `withCallbacks` also runs what is still due inside a sequence.
  // An endless tween is killed instead.
  void Complete(bool withCallbacks = false) const;

 protected:
  friend class Sequence;
  std::weak_ptr<TweenState> m_state;
};

// Tweens and callbacks on one timeline. Fill it before it plays; a tween put in is then driven by it alone.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object* owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float time, Action callback) const;
};

// The general tween: `begin` runs when it starts, then `apply` with the eased progress.
Tween TweenProgress(const Object* owner, float duration, std::function<void(float)> apply, Action begin = {});

// From whatever `get` answers when the tween starts. T is a float, vector or colour.
template <class T, class Get, class Set>
Tween TweenTo(const Object* owner, Get get, Set set, T target, float duration) {
  using Value = std::conditional_t<std::is_arithmetic_v<T>, float, T>;
  const auto start = std::make_shared<Value>();
  const auto end = static_cast<Value>(target);
  return TweenProgress(
      owner, duration, [=](float t) { set(t == 1 ? end : LerpUnclamped(*start, end, t)); },
      [=] { *start = get(); });
}

template <class T, class Set>
Tween TweenValue(const Object* owner, T from, std::type_identity_t<T> to, float duration, Set set) {
  return TweenTo(
      owner, [from] { return from; }, std::move(set), to, duration);
}

Tween DelayedCall(const Object* owner, float seconds, Action callback);

struct Tweens {
  // These see the tweens of `owner` that are not inside a sequence.
  static bool IsTweening(const Object* owner);
  static void Kill(const Object* owner);
  static void Complete(const Object* owner, bool withCallbacks = false);

  // Called by the frame loop.
  static void Update();
  static void KillAll();
};

}  // namespace hueloom
