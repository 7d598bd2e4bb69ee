/*
 * Builds WAV files chunk by chunk in memory and checks the length that is measured from them. The
 * helpers nest: a format or data body is wrapped in a tagged, sized chunk, and the list of chunks
 * is wrapped the same way to make the file. This lets a case reorder, drop or damage a chunk while
 * the rest stays well formed.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hueloom::test {
namespace {

void PutLittle(Bytes& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

Bytes Chunk(const std::string& tag, const Bytes& body) {
  Bytes chunk(tag.begin(), tag.end());
  PutLittle(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  // RIFF chunks start at even offsets. The padding byte comes after the size was written, so the
  // size does not count it.
  if (body.size() % 2 == 1) chunk.push_back(0);
  return chunk;
}

Bytes Format(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits) {
  Bytes body;
  PutLittle(body, tag, 2);
  PutLittle(body, channels, 2);
  PutLittle(body, rate, 4);
  // Bytes per second: 44100 Hz, 2 channels and 16 bits give 176400, so 441000 bytes of data last
  // 2.5 seconds.
  PutLittle(body, rate * channels * bits / 8, 4);
  PutLittle(body, channels * bits / 8, 2);
  PutLittle(body, bits, 2);
  return Chunk("fmt ", body);
}

Bytes Data(size_t size) {
  return Chunk("data", Bytes(size, 0));
}

Bytes Riff(const std::vector<Bytes>& chunks, const std::string& kind = "WAVE") {
  Bytes body(kind.begin(), kind.end());
  for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  return Chunk("RIFF", body);
}

struct WavCase {
  const char* name;
  Bytes wav;
  // Empty where the file cannot be measured.
  std::optional<float> length;
};

TEST(AudioClipTest, MeasuresAWavFromItsChunks) {
  // In the 24-bit case a frame takes 6 bytes, so the 5 bytes left over make no frame, and 24000
  // frames at 48 kHz last 0.5 seconds.
  const std::vector<WavCase> cases = {
      {"8-bit mono", Riff({Format(1, 1, 8000, 8), Data(4000)}), 0.5f},
      {"16-bit stereo after an odd-sized chunk",
       Riff({Chunk("LIST", Bytes(5, 1)), Format(1, 2, 44100, 16), Data(441000)}), 2.5f},
      {"24-bit with a partial frame left over", Riff({Format(1, 2, 48000, 24), Data(6 * 24000 + 5)}), 0.5f},
      {"32-bit float", Riff({Format(3, 1, 1000, 32), Chunk("fact", Bytes(4, 0)), Data(4000)}), 1.0f},
      {"not RIFF", Riff({Format(1, 1, 8000, 8), Data(4000)}, "AVI "), std::nullopt},
      {"no format", Riff({Data(4000)}), std::nullopt},
      {"data before the format", Riff({Data(4000), Format(1, 1, 8000, 8)}), std::nullopt},
      {"no channels", Riff({Format(1, 0, 8000, 8), Data(4000)}), std::nullopt},
      {"no rate", Riff({Format(1, 1, 0, 8), Data(4000)}), std::nullopt},
      {"a format chunk cut short", Riff({Chunk("fmt ", Bytes(10, 1)), Data(4000)}), std::nullopt},
      {"only a header", Bytes{'R', 'I', 'F', 'F'}, std::nullopt},
  };
  for (const WavCase& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<float> length = AudioClip::MeasureWav(test.wav);
    // Stops the test on a mismatch, so that neither side is read below while empty.
    ASSERT_EQ(length.has_value(), test.length.has_value());
    if (length) {
      EXPECT_FLOAT_EQ(*length, *test.length);
    }
  }
}

TEST(AudioClipTest, ADataChunkRunningPastTheFileIsMeasuredLikeTheMixerReadsIt) {
  Bytes wav = Riff({Format(1, 1, 8000, 8), Data(4000)});
  // The data chunk still claims 4000 bytes but 2000 remain, which at 8000 bytes a second is 0.25
  // seconds.
  wav.resize(wav.size() - 2000);
  const std::optional<float> length = AudioClip::MeasureWav(wav);
  // The mixer keeps the frames that are there.
  ASSERT_TRUE(length.has_value());
  EXPECT_FLOAT_EQ(*length, 0.25f);
}

}  // namespace
}  // namespace hueloom::test
