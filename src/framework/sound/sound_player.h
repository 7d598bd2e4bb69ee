#pragma once

#include <string>

namespace hueloom {

class AudioClip;

// A sound that its owner controls, on a source lent by the SoundManager. After Release every call does
// nothing.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;

  virtual const std::string& Name() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool Is2D() const = 0;
  virtual void SetIs2D(bool is2D) = 0;
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual bool Loop() const = 0;
  virtual void SetLoop(bool loop) = 0;
  // Silent while effects are switched off.
  virtual void Play(const std::string& name) = 0;
  virtual void Play(AudioClip* clip) = 0;
  virtual void Stop() = 0;
  virtual void Release() = 0;
};

}  // namespace hueloom
