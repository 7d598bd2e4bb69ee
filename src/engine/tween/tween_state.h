#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace hueloom {

// What a Tween handle names. A sequence is a tween with children and nothing to apply.
class TweenState {
 public:
  struct Child {
    float startTime;
    std::shared_ptr<TweenState> state;
  };

  explicit TweenState(const Object* owner) : m_owner(owner ? owner->liveness() : Liveness{}) {}
  ~TweenState();

  bool IsOwnedBy(const Object* owner) const { return m_owner == owner->liveness(); }
  bool isDead() const { return m_killed || !m_owner.isAlive() || (parent && parent->isDead()); }
  bool isEndless() const { return loops < 0; }
  float totalLength() const { return loopLength * static_cast<float>(isEndless() ? 1 : loops); }

  void Kill() { m_killed = true; }
  // For a tween outside a sequence: both end it once it has played through.
  void Advance(float seconds);
  void Complete(bool withCallbacks);

  std::function<void(float)> apply;
  Action begin;
  std::vector<Child> children;  // In order of start.
  const TweenState* parent = nullptr;
  float lastAppendTime = 0;

  float loopLength = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  Curve curve;
  bool realTime = false;
  bool paused = false;
  double elapsed = 0;  // Counts the delay.

  Action onStart;
  Action onUpdate;
  Action onLoopComplete;
  Action onComplete;

 private:
  void Seek(double time, bool ownCallbacks, bool innerCallbacks);
  void ShowLoop(int loop, float fraction, bool callbacks);
  void ShowChildren(float time, bool callbacks);
  void RestartChildren();
  void Fire(const Action& callback) const;
  void Finish();

  Liveness m_owner;
  float m_shownTime = -1;
  double m_soughtTime = -1;
  int m_loopsDone = 0;
  bool m_captured = false;
  bool m_started = false;
  bool m_finished = false;
  bool m_killed = false;
};

}  // namespace hueloom
