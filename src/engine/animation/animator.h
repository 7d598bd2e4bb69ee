#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace hueloom {

// Curves that drive values over a stretch of time.
struct AnimationClip {
  struct Track {
    Curve curve;
    // Must outlive the animator, or be made with Bind.
    std::function<void(float)> apply;
  };

  // To the last key of any track.
  float length() const;

  std::string name;
  std::vector<Track> tracks;
  bool loop = false;
  // The state that follows once this one has played through; without one, the last pose is held.
  std::string next;
};

// Plays one of its named states at a time, in game time, between the updates and the late updates.
class Animator : public Component {
 public:
  // The first state added is the one that plays by itself.
  void AddState(AnimationClip clip);
  const AnimationClip* FindState(std::string_view name) const;

  // The pose shows at the next Advance. An unknown state is logged as an error.
  void Play(std::string_view state, float normalizedTime = 0);
  void Advance(float seconds);

  bool IsInState(std::string_view name) const;
  // Counts on past 1.
  float normalizedTime() const;

  float speed = 1;

 private:
  void OnEnable() override;

  std::vector<AnimationClip> m_states;
  std::size_t m_current = 0;
  float m_time = 0;
};

}  // namespace hueloom
