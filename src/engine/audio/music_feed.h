#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/sample_ring.h"
#include "engine/audio/wav_stream.h"

namespace hueloom {

// A clip read from its file ahead of the mixer. One worker thread ("hueloom-music") reads every playing one
// into a ring of its own, and the audio callback only mixes from there: a slow read of the disk is then
// neither a gap in the sound nor a wait for the main thread, which starts and stops voices.
class MusicFeed {
 public:
  // A ring holds this much: 0.74 s of 16-bit stereo at 44.1 kHz. The worker tops it up once half is free.
  static constexpr size_t kRingBytes = 131072;

  // Reads a ringful at once, so that the very next mix has samples, and hands the rest to the worker. It
  // gives `length` bytes in all (SIZE_MAX for ever): the file's, with silence after them unless it loops.
  static std::shared_ptr<MusicFeed> Start(std::unique_ptr<WavStream> wav, bool loop, size_t length);
  // The worker forgets it; what it read stays for whoever holds it still.
  void Stop();
  // Ends the worker, for the closing of the device, once nothing mixes any more. The next Start begins
  // another.
  static void StopAll();

  // The audio thread's side. The next `size` bytes in one or two spans, fewer when the worker fell behind.
  std::array<std::span<const uint8_t>, 2> Next(size_t size) const {
    return m_ring.Peek(std::min(size, m_ring.available()));
  }
  // Gives back what was mixed, and rings for the worker once half of the ring is free.
  void Took(size_t size);

  // The worker's side (the starting thread's, before the worker knows it): fills the ring's room.
  void Fill();

  MusicFeed(std::unique_ptr<WavStream> wav, bool loop, size_t length);

 private:
  std::unique_ptr<WavStream> m_wav;
  bool m_loop;
  // Still to be read.
  size_t m_unread;
  SampleRing m_ring{kRingBytes};
  std::atomic<bool> m_isRead = false;
  // The worker has been rung for it, and has not filled it since.
  std::atomic<bool> m_rung = false;
};

}  // namespace hueloom
