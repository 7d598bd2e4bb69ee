/*
 * Bakes the real sound content into a temporary directory and inspects the samples of the written
 * clips, then drives the mixer directly with tiny recipes. The first test looks at loudness and at
 * the ends of clips, where a jump would be heard as a click. The mixer tests use a bare sine,
 * whose samples can be predicted by formula.
 */
#include "bake/sound/bake_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bake/bake_error.h"
#include "bake/sound/mixer.h"
#include "engine/storage/files.h"
#include "support/sandbox.h"

namespace hueloom::bake {
namespace {

const Instruments kSine = {{"sine", {.partials = {Partial{}}}}};

std::vector<int> LeftChannelOf(const std::string& clip) {
  const Bytes wav = ReadFile(test::TempDir() / (clip + ".wav")).value_or(Bytes());
  std::vector<int> samples;
  // The samples follow a header of 44 bytes, with four bytes for each pair of 16-bit channels, low
  // byte first. The cast restores the sign: FF FF is 65535 and becomes -1. A file that cannot be
  // read gives an empty list.
  for (size_t at = 44; at + 4 <= wav.size(); at += 4) {
    samples.push_back(static_cast<int16_t>(wav[at] | wav[at + 1] << 8));
  }
  return samples;
}

int PeakOf(const std::vector<int>& samples) {
  // The list must not be empty, which the callers assert first. For samples -7 and 5 the peak is
  // 7.
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

TEST(BakeSounds, EveryClipOfTheGameIsAudibleAndFreeOfClicks) {
  BakeSounds(test::SourceDir() / "content", test::TempDir());

  for (const std::string name : {"Click_Button", "Click_Tap", "Click_Back", "Jigsaw_Down", "Jigsaw_Area",
                                 "Jigsaw_AllSuccess", "Wand_Use", "Wand_Buy", "Wand_Fly"}) {
    SCOPED_TRACE(name);
    const std::vector<int> effect = LeftChannelOf("Sound/UI_" + name);
    ASSERT_FALSE(effect.empty());
    EXPECT_GT(PeakOf(effect), INT16_MAX / 8);
    // The peak has to lie between 4095 and 24575, which leaves headroom when clips sound together.
    EXPECT_LT(PeakOf(effect), INT16_MAX * 3 / 4);
    EXPECT_EQ(effect.front(), 0);
    EXPECT_EQ(effect.back(), 0);
  }

  const std::vector<int> music = LeftChannelOf("Music/AMB_Forest");
  ASSERT_GE(music.size(), SamplesIn(60));
  EXPECT_GT(PeakOf(music), INT16_MAX / 8);
  // In a loop the first sample follows the last, so that step may be at most a twentieth of the
  // peak.
  EXPECT_LT(std::abs(music.front() - music.back()), PeakOf(music) / 20);
}

TEST(MixRecipe, ANoteHeldOverTheEndOfALoopGoesOnInTuneAtItsBeginning) {
  // The note starts after three rests of 0.25 s, at 0.75 s, and is held for two steps until 1.25
  // s. The loop is 1 s long, so the last quarter second sounds at its beginning.
  const Track track{.instrument = "sine", .notes = {". . | . A4 -"}, .step = 0.25};
  const Signal loop = MixRecipe({.tracks = {track}, .length = 1, .loop = true, .loudness = -20}, kSine)[0];

  // Every three samples of a pure 440 Hz tone obey this, so a jump or a wrong pitch breaks it.
  const double twiceCosine = 2 * std::cos(2 * M_PI * 440 / kSampleRate);
  // Wraps as playback does: in this loop of one second, 1.2 s is read at 0.2 s.
  const auto at = [&](size_t i) { return loop[i % loop.size()]; };
  float peak = 0;
  for (size_t i = SamplesIn(0.8); i < SamplesIn(1.2); ++i) {
    ASSERT_NEAR(at(i - 1) + at(i + 1), twiceCosine * at(i), 1e-6) << i;
    peak = std::max(peak, at(i));
  }
  // A loudness of -20 dB is a factor of 0.1, and a sine peaks at the square root of two times its
  // RMS, so about 0.141.
  EXPECT_NEAR(peak, 0.1 * M_SQRT2, 0.002);
  EXPECT_EQ(at(SamplesIn(0.5)), 0);
}

TEST(MixRecipe, RefusesWhatItCannotPlay) {
  // Each row spoils one thing: the instrument, the note name, the chord, a hold with no note
  // before it, and the length.
  const struct {
    const char* instrument;
    const char* notes;
    double length;
  } cases[] = {
      {"tuba", "A4", 1}, {"sine", "H4", 1}, {"sine", "A4++C5", 1}, {"sine", ". -", 1}, {"sine", "A4", 0}};
  for (const auto& [instrument, notes, length] : cases) {
    const Recipe recipe{.tracks = {{.instrument = instrument, .notes = {notes}}}, .length = length};
    EXPECT_THROW(MixRecipe(recipe, kSine), BakeError) << instrument << " " << notes;
  }
}

}  // namespace
}  // namespace hueloom::bake
