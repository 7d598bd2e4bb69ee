#include "engine/audio/audio_device.h"

#include <SDL.h>

#include "engine/audio/audio_clip.h"
#include "engine/codec/hex.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

// A second of 16-bit stereo silence at 44.1 kHz.
Bytes Hush() {
  Bytes wav =
      *HexDecode("5249464634b1020057415645666d7420100000000100020044ac000010b10200040010006461746110b10200");
  wav.resize(wav.size() + size_t{44100} * 4, 0);
  return wav;
}

// Voices kept by the game past its end, as a scene's last objects may keep theirs.
TEST(VoiceTest, OneThatOutlivesItsDeviceLeavesTheNextOpeningAlone) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<Voice> firstLeft;
  std::unique_ptr<Voice> lastLeft;
  {
    TestEngine engine;
    Voice::OpenOnSteppedClock();
    AudioClip& clip = *Resource::Create<AudioClip>(Hush(), 1.0f);
    firstLeft = Voice::Start(clip, true, 1);
    lastLeft = Voice::Start(clip, true, 1);
    ASSERT_NE(firstLeft, nullptr) << SDL_GetError();
    ASSERT_NE(lastLeft, nullptr);
  }
  // The device has closed.
  EXPECT_FALSE(firstLeft->isPlaying());
  firstLeft.reset();

  TestEngine engine;
  Voice::OpenOnSteppedClock();
  AudioClip& clip = *Resource::Create<AudioClip>(Hush(), 1.0f);
  std::unique_ptr<Voice> first = Voice::Start(clip, true, 1);
  std::unique_ptr<Voice> second = Voice::Start(clip, true, 1);
  ASSERT_NE(first, nullptr);
  // The voice from before has the channel of `second`.
  lastLeft->SetVolume(0);
  lastLeft.reset();
  EXPECT_TRUE(second->isPlaying());
  // Nor has it given `second`'s channel to a third voice.
  std::unique_ptr<Voice> third = Voice::Start(clip, true, 1);
  second.reset();
  EXPECT_TRUE(third->isPlaying());
}

}  // namespace
}  // namespace hueloom::test
