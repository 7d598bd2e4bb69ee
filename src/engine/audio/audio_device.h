#pragma once

#include <memory>

namespace hueloom {

class AudioClip;

// One playing of a clip on the sound card, which ends when the voice is destroyed or the device closes. Main
// thread only.
class Voice {
 public:
  // Null where there is no device. The first call opens it; on a stepped clock only after OpenOnSteppedClock.
  static std::unique_ptr<Voice> Start(AudioClip& clip, bool loop, float volume);
  // Lets a stepped clock open the device too, until it is closed: for a test or a benchmark that has the
  // mixer play as in the game, under SDL's dummy driver.
  static void OpenOnSteppedClock();
  // How long the sound of one of the device's buffers lasts.
  static const double kBufferSeconds;

  // A clip read from its file as it plays, which the device mixes ahead of the mixer's channels.
  struct Stream;

  explicit Voice(int channel);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  bool isPlaying() const;
  void SetVolume(float volume);

 private:
  // False once the device that it started on has closed.
  bool isOnDevice() const;

  int m_channel;
  unsigned m_closings = 0;
  std::unique_ptr<Stream> m_stream;
};

}  // namespace hueloom
