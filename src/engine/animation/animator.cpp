/*
 * Advances every enabled animator once a frame, from a hook in the animation phase. OnEnable puts
 * an animator on a shared list, and AdvanceAll sweeps out those that no longer run, steps the
 * others and asks for another frame while any is left. Each step moves the current state's time,
 * applies its curves and may go on to the next state.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/application/frame_phases.h"
#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

struct Enabled : std::vector<Ref<Animator>> {};

bool IsRunning(const Animator* animator) {
  return animator && animator->isActiveAndEnabled();
}

// An enabled animator moves something each frame.
void AdvanceAll() {
  std::erase_if(Immortal<Enabled>(), [](const Animator* animator) { return !IsRunning(animator); });
  // Applying a track can enable another animator and so change the list; the loop runs over a
  // copy. The newcomer is first advanced in the next frame.
  const Enabled snapshot = Immortal<Enabled>();
  for (Animator* animator : snapshot) {
    // An animator may have been destroyed by one that was advanced before it.
    if (animator) animator->Advance(Time::deltaTime() * animator->speed);
  }
  if (std::ranges::any_of(Immortal<Enabled>(), &IsRunning)) Frames::Next();
}

const FrameHook kAdvance(FramePhase::Animation, &AdvanceAll);

}  // namespace

float AnimationClip::length() const {
  float longest = 0;
  for (const Track& track : tracks) longest = std::max(longest, track.curve.duration());
  return longest;
}

void Animator::OnEnable() {
  Enabled& enabled = Immortal<Enabled>();
  // Disabling does not take an animator off the list at once. Enabled again before the next sweep,
  // it would be listed twice and run at double speed.
  if (std::ranges::count(enabled, this, &Ref<Animator>::get) == 0) enabled.emplace_back(this);
  Frames::Next();
}

void Animator::AddState(AnimationClip clip) {
  m_states.push_back(std::move(clip));
}

// The pointer leads into m_states, so a later AddState may invalidate it.
const AnimationClip* Animator::FindState(std::string_view name) const {
  const auto state = std::ranges::find(m_states, name, &AnimationClip::name);
  return state == m_states.end() ? nullptr : &*state;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimationClip* const clip = FindState(state);
  if (!clip) return Log::Error("The animator of '{}' has no state '{}'", name(), state);
  // Kept as an index, which stays right when AddState makes the vector move.
  m_current = clip - m_states.data();
  m_time = normalizedTime * clip->length();
}

void Animator::Advance(float seconds) {
  if (m_states.empty()) return;
  const AnimationClip& clip = m_states[m_current];
  const float length = clip.length();
  m_time += seconds;

  // m_time itself is not wrapped, so normalizedTime can count loops. A looping clip of 2 seconds
  // at time 5 shows its pose at 1, and normalizedTime is 2.5. A clip without length is not wrapped
  // at all.
  const float time = clip.loop && length > 0 ? Repeat(m_time, length) : m_time;
  for (const AnimationClip::Track& track : clip.tracks) track.apply(track.curve.Evaluate(time));
  // The last pose has been applied by now. The next state starts at 0, without the time by which
  // this one overran.
  if (!clip.loop && !clip.next.empty() && m_time >= length) Play(clip.next);
}

bool Animator::IsInState(std::string_view name) const {
  return !m_states.empty() && m_states[m_current].name == name;
}

float Animator::normalizedTime() const {
  const float length = m_states.empty() ? 0 : m_states[m_current].length();
  return length > 0 ? m_time / length : 0;
}

}  // namespace hueloom
