#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace hueloom {

// Plays one clip at a time, when told to, whatever the time scale. Without a sound card it is silent but
// keeps time, so that `isPlaying` answers the same everywhere. Disabling it stops it.
class AudioSource : public Component {
 public:
  AudioClip* clip() const { return m_clip; }
  // Another clip stops the one that plays.
  void SetClip(AudioClip* clip);

  float volume() const { return m_volume; }
  // Clamped to 0..1.
  void SetVolume(float volume);

  bool loop() const { return m_loop; }
  // Counts from the next Play.
  void SetLoop(bool loop) { m_loop = loop; }

  // From the start of the clip; nothing without one.
  void Play();
  void Stop();
  bool isPlaying() const;
  // While it plays once through: the unscaled time when it ends, by which whoever waits for that can ask for
  // a frame (`Frames::At`) rather than watch every frame. A sound card that is still playing
  // it then (a streamed clip plays on for silence up to a third of a second) moves it on by a buffer at a
  // time. Nothing while it loops or is stopped.
  std::optional<double> endTime() const;

  // 0 for a flat sound, 1 for one placed in the scene. The mixer plays both alike: the game has no depth to
  // hear.
  float spatialBlend = 0;

 private:
  void OnDisable() override { Stop(); }

  Ref<AudioClip> m_clip;
  float m_volume = 1;
  bool m_loop = false;
  double m_endTime = 0;
  std::unique_ptr<Voice> m_voice;
};

// Marks where the player hears from.
class AudioListener : public Component {};

}  // namespace hueloom
