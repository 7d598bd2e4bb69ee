/*
 * Plays a half-second silent clip through audio sources, first by the test's stepped time and then
 * on SDL's dummy driver, which needs no sound hardware. The fixture decodes the clip and gives it
 * to a source before a test body runs. The device tests choose the driver and leave the fixed step
 * before they first play.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/asset_request.h"
#include "engine/codec/hex.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() { m_source->SetClip(static_cast<AudioClip*>(DecodeAsset("hush.wav", m_wav)())); }

  // Half a second of 8-bit mono silence at 8 kHz.
  static Bytes Hush() {
    Bytes wav = *HexDecode(
        "52494646c40f000057415645666d74201000000001000100401f0000401f00000100080064617461a00f0000");
    // 4000 samples at 8 kHz, at the midpoint of unsigned 8-bit sound.
    wav.resize(wav.size() + 4000, 0x80);
    return wav;
  }

  const Bytes m_wav = Hush();

  Ref<AudioSource> m_source = SceneObject::Create("source")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADeviceEvenWhileTheGameIsPaused) {
  // With game time stopped the clip must still run out: it plays at 0.45 seconds and has ended by
  // 0.55.
  Time::SetTimeScale(0);
  m_source->Play();
  RunSeconds(0.45);
  EXPECT_TRUE(m_source->isPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(m_source->isPlaying());

  m_source->SetLoop(true);
  m_source->Play();
  RunSeconds(2);
  EXPECT_TRUE(m_source->isPlaying());
  // A looping source never ends by itself, so deactivating its object is what stops it here.
  m_source->sceneObject()->SetActive(false);
  EXPECT_FALSE(m_source->isPlaying());
}

TEST_F(AudioSourceTest, SourcesOnADeviceDoNotStopEachOther) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Time::SetFixedStep(std::nullopt);
  auto* other = SceneObject::Create("other")->AddComponent<AudioSource>();
  other->SetClip(m_source->clip());
  for (AudioSource* source : {m_source.get(), other}) {
    source->SetLoop(true);
    source->Play();
  }
  m_source->Stop();
  EXPECT_TRUE(other->isPlaying());

  // Both sources share this clip, so destroying it must end the one still playing.
  DestroyImmediate(other->clip());
  RunFrames();
  EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioSourceTest, AClipThatCanBeReadAgainReadsOnlyWhenFirstPlayed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Time::SetFixedStep(std::nullopt);
  int reads = 0;
  // The extra function reads the file again on demand. Decoding and measuring must not call it,
  // and the second play must reuse what the first one read.
  auto* clip = static_cast<AudioClip*>(DecodeAsset("hush.wav", m_wav, [&] {
    ++reads;
    return std::optional(m_wav);
  })());
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(reads, 0);
  m_source->SetClip(clip);
  m_source->Play();
  m_source->Play();
  EXPECT_TRUE(m_source->isPlaying());
  EXPECT_EQ(reads, 1);

  // A file that has gone since is silence, not a fault.
  auto* gone =
      static_cast<AudioClip*>(DecodeAsset("gone.wav", m_wav, [] { return std::optional<Bytes>(); })());
  // The header was good when decoded, so the clip exists, but reading again gives nothing and it
  // has no samples.
  EXPECT_EQ(gone->Samples(), nullptr);
}

}  // namespace
}  // namespace hueloom::test
