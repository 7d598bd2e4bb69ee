#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"

namespace hueloom {

// The pool of audio sources that play effects. It grows on demand and never shrinks.
class SoundSource : public Object {
 public:
  using ClipFilter = std::function<bool(const AudioClip&)>;

  // The sources become children of `root`. A maximum of 0 or less is none.
  void Init(SceneObject* root, int initCount, int maxCount);

  // False when the pool is at its maximum.
  bool PlayClip2D(AudioClip* clip, float volume);
  bool PlayClip3D(AudioClip* clip, Vec3 position, float volume);
  void StopAll();
  void StopClipAll(const ClipFilter& filter);
  bool IsPlaying(const ClipFilter& filter) const;

  // Takes back the sources that have finished, and asks for a frame when the others end. Once a frame.
  void OnUpdate();

  // Lends a source, or null at the maximum. The pool leaves it alone, but for stopping it, until TakeBack.
  AudioSource* Lend();
  void TakeBack(AudioSource* source);

 private:
  enum class State { Idle, Playing, Lent };
  struct AudioSourceInfo {
    Ref<AudioSource> source;
    State state = State::Idle;
  };

  bool CreateSource();
  AudioSource* Take(State state);
  bool Play(AudioClip* clip, Vec3 position, float volume, float spatialBlend);
  static void Stop(AudioSourceInfo& info);
  static void Reset(AudioSourceInfo& info);

  std::vector<AudioSourceInfo> m_sources;
  Ref<SceneObject> m_root;
  int m_maxCount = 0;
};

}  // namespace hueloom
