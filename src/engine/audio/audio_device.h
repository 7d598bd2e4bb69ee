#pragma once

#include <memory>

namespace hueloom {

class AudioClip;

// One playing of a clip on the sound card, which ends when the voice is destroyed. Main thread only.
class Voice {
 public:
  // Null where there is no device. The first call opens it; a stepped clock never does.
  static std::unique_ptr<Voice> Start(AudioClip& clip, bool loop, float volume);

  explicit Voice(int channel) : m_channel(channel) {}
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  bool isPlaying() const;
  void SetVolume(float volume);

 private:
  int m_channel;
};

}  // namespace hueloom
