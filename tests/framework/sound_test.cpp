/*
 * Exercises the sound manager: short effects on a pool of sources, one looping music track,
 * switches for each, cross fades, and named players that hold a source of their own. Clips have no
 * data, only a length, so the tests run the clock past that length and look at which sources are
 * still in use.
 */
#include "engine/core/time.h"
#include "framework/sound/game_sound_help.h"
#include "framework/sound/sound_manager.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

class SoundTest : public EngineTest {
 protected:
  static AudioClip* Clip(const std::string& name, float seconds = 1) {
    AudioClip* const clip = Resource::Create<AudioClip>(Bytes(), seconds);
    clip->SetName(name);
    return clip;
  }

  SoundManager& sounds() { return *SoundManager::Instance(); }
  AudioSource& music() { return *sounds().sceneObject()->Find("[_BGM]")->GetComponent<AudioSource>(); }
  SceneObject& pool() { return *sounds().sceneObject()->Find("[_SOUND]"); }
  // Counts sources on active objects only. A finished effect's object stays in the pool but drops
  // out of this count, so busySources can be 0 while childCount is 4.
  size_t busySources() { return pool().GetComponentsInChildren<AudioSource>().size(); }
};

TEST_F(SoundTest, TheGamesCallsNeverCreateTheManager) {
  GameSoundHelp::PlaySound2D("UI_Click_Tap");
  GameSoundHelp::PlayBgm("AMB_Forest", true);
  EXPECT_EQ(SoundManager::InstanceNotAutoCreate(), nullptr);
}

TEST_F(SoundTest, AnEffectPlaysOnceAFrameOnAPoolThatGrowsAndIsReused) {
  AudioClip* const tap = Clip("tap");
  sounds().PlaySound2D(tap);
  // The same clip asked for twice in one frame takes a single source. After the next frame it may
  // play again, beside its first run.
  sounds().PlaySound2D(tap);
  EXPECT_EQ(busySources(), 1u);
  RunFrames();
  for (AudioClip* clip : {tap, Clip("b"), Clip("c")}) sounds().PlaySound2D(clip);
  // The first tap, one second long, is still playing, so the three new effects bring the count to
  // four.
  EXPECT_EQ(busySources(), 4u);
  EXPECT_TRUE(pool().Find("sound_3"));

  RunSeconds(1.2);
  EXPECT_EQ(busySources(), 0u);
  sounds().PlaySound2D(tap);
  // The new effect takes an idle source, and the pool does not grow to five.
  EXPECT_EQ(pool().childCount(), 4);
  EXPECT_FALSE(sounds().PlaySound2D("no such sound"));
}

// A game at rest while an effect plays wakes for the effect's end and not in between, and takes its source
// back in that frame; the music, which loops, never ends by itself.
TEST_F(SoundTest, APlayingSoundWakesTheLoopOnlyAsItEnds) {
  RunFrames(2);
  // The baseline is what four silent seconds cost. The effects end at different times, 1.5 and 2.5
  // seconds, so they may add two frames at most.
  const int still = RunSecondsAtRest(4);
  sounds().PlayBGM(Clip("theme"));
  sounds().PlaySound2D(Clip("chime", 1.5f));
  sounds().PlaySound2D(Clip("gong", 2.5f));
  RunFrames();
  EXPECT_EQ(busySources(), 2u);
  EXPECT_LE(RunSecondsAtRest(4), still + 2);
  EXPECT_EQ(busySources(), 0u);
  EXPECT_TRUE(sounds().IsBGMPlaying());
}

TEST_F(SoundTest, SwitchesSilenceAtOnceAndReportOnlyChanges) {
  std::vector<bool> changes;
  sounds().onBGMEnableChanged.Add([&](bool on) { changes.push_back(on); });
  AudioClip* const theme = Clip("theme");
  sounds().PlayBGM(theme);
  // Music is already on, so this call reports nothing; the two real switches give the only entries
  // in changes.
  sounds().EnableBGM();
  sounds().DisableBGM();
  EXPECT_FALSE(sounds().IsBGMPlaying());
  sounds().EnableBGM();
  EXPECT_TRUE(sounds().IsBGMPlayingWith(theme));
  EXPECT_EQ(changes, (std::vector{false, true}));

  sounds().PlaySound2D(Clip("a"));
  sounds().DisableSound();
  // With effects switched off the call still returns true, yet it takes no source. An unknown
  // name, by contrast, returns false.
  EXPECT_TRUE(sounds().PlaySound2D(Clip("b")));
  EXPECT_EQ(busySources(), 0u);
}

TEST_F(SoundTest, ACrossFadeRunsOnGameTime) {
  AudioClip* const next = Clip("next");
  sounds().PlayBGM(Clip("first"));
  sounds().CrossFadeBGM(next, 1, 1, 0.8f);
  RunSeconds(0.5);
  Time::SetTimeScale(0);
  RunSeconds(2);
  // Half of the one-second fade out has passed, so the volume is near 0.5, and two seconds at time
  // scale 0 do not move it. The remaining 1.5 seconds of fading fit into the two that follow.
  EXPECT_NEAR(music().volume(), 0.5, 0.05);
  Time::SetTimeScale(1);
  RunSeconds(2);
  EXPECT_TRUE(sounds().IsBGMPlayingWith(next));
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
}

TEST_F(SoundTest, APlayerKeepsItsSourceUntilReleased) {
  const auto player = sounds().CreateSoundPlayer("hum");
  // Frames pass before the first Play to show that an idle player does not lose its source.
  RunFrames(2);
  player->SetLoop(true);
  player->Play(Clip("hum"));
  RunSeconds(3);
  EXPECT_TRUE(player->IsPlaying());
  sounds().StopAndReleaseSoundPlayer("hum");
  // The kept handle outlives the release; playing through it is harmless and takes no source.
  player->Play(Clip("hum"));
  EXPECT_EQ(busySources(), 0u);
}

}  // namespace
}  // namespace hueloom::test
