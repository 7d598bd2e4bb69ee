#include "engine/audio/wav_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/music_feed.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

constexpr int kRate = 44100;

void PutLittle(Bytes& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Noise, so that any sample out of place shows; `extra` bytes follow the data chunk.
Bytes Wav(double seconds, uint32_t rate = kRate, uint32_t channels = 2, uint32_t bits = 16,
          size_t extra = 0) {
  const uint32_t blockAlign = channels * bits / 8;
  const auto dataSize = static_cast<uint32_t>(seconds * rate) * blockAlign;
  Bytes wav = ToBytes("RIFF");
  PutLittle(wav, 36 + dataSize + static_cast<uint32_t>(extra), 4);
  for (const char* text : {"WAVE", "fmt "}) wav.insert(wav.end(), text, text + 4);
  for (const auto& [value, size] : {std::pair{16u, 4},
                                    {1u, 2},
                                    {channels, 2},
                                    {rate, 4},
                                    {rate * blockAlign, 4},
                                    {blockAlign, 2},
                                    {bits, 2}}) {
    PutLittle(wav, value, size);
  }
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLittle(wav, dataSize, 4);
  std::mt19937 random(7);
  for (uint32_t i = 0; i < dataSize + extra; ++i) wav.push_back(static_cast<uint8_t>(random()));
  return wav;
}

std::string WriteWav(const std::string& name, const Bytes& wav) {
  std::string path = TempDir() / name;
  EXPECT_TRUE(WriteFileSafely(path, wav));
  return path;
}

// The mixer of the game, open on SDL's dummy driver, and what it hands that driver.
class WavStreamTest : public EngineTest {
 protected:
  WavStreamTest() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Voice::OpenOnSteppedClock();
    m_hush = Resource::Create<AudioClip>(Wav(0.05), 0.05f);
    // Opens the device.
    m_opened = Voice::Start(*m_hush, false, 0) != nullptr;
    Mix_SetPostMix(&Capture, this);
  }
  ~WavStreamTest() override { Mix_SetPostMix(nullptr, nullptr); }

  static Bytes Decoded(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    EXPECT_NE(chunk, nullptr) << Mix_GetError();
    if (!chunk) return {};
    Bytes samples(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
    return samples;
  }

  // The first `size` bytes that reach the device once `clip` starts playing, from the first buffer that is
  // not silent: a clip starts at the start of one.
  Bytes Heard(AudioClip& clip, bool loop, size_t size) {
    {
      const std::scoped_lock lock(m_mutex);
      m_heard.clear();
      m_wanted = size;
    }
    std::unique_ptr<Voice> voice = Voice::Start(clip, loop, 0.6f);
    EXPECT_NE(voice, nullptr);
    for (int wait = 0; wait < 400 && m_heardEnough == false; ++wait) SDL_Delay(10);
    const std::scoped_lock lock(m_mutex);
    m_heardEnough = false;
    m_heard.resize(std::min(m_heard.size(), size));
    return m_heard;
  }

  bool m_opened = false;

 private:
  static void Capture(void* self, Uint8* stream, int size) {
    auto& test = *static_cast<WavStreamTest*>(self);
    const std::scoped_lock lock(test.m_mutex);
    if (test.m_heard.size() >= test.m_wanted) return;
    if (test.m_heard.empty() && std::all_of(stream, stream + size, [](Uint8 b) { return b == 0; })) return;
    test.m_heard.insert(test.m_heard.end(), stream, stream + size);
    if (test.m_heard.size() >= test.m_wanted) test.m_heardEnough = true;
  }

  AudioClip* m_hush;
  std::mutex m_mutex;
  Bytes m_heard;
  size_t m_wanted = 0;
  std::atomic<bool> m_heardEnough = false;
};

TEST_F(WavStreamTest, ReadsTheSamplesThatTheMixerDecodesInAnyPiecesAndAroundTheLoop) {
  ASSERT_TRUE(m_opened) << SDL_GetError();
  const std::string path = WriteWav("noise.wav", Wav(0.3, kRate, 2, 16, 3));
  const Bytes decoded = Decoded(path);
  ASSERT_FALSE(decoded.empty());

  std::unique_ptr<WavStream> stream = WavStream::Open(path, kRate, 2);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->size(), decoded.size());
  Bytes read;
  for (size_t piece = 1; read.size() < 3 * decoded.size(); piece = piece * 7 % 9973 + 1) {
    Bytes part(piece);
    stream->Read(part, true);
    read.insert(read.end(), part.begin(), part.end());
  }
  for (size_t at = 0; at < read.size(); at += decoded.size()) {
    const size_t length = std::min(decoded.size(), read.size() - at);
    ASSERT_TRUE(std::equal(decoded.begin(), decoded.begin() + length, read.begin() + at)) << at;
  }

  // Once through, and then silence.
  stream = WavStream::Open(path, kRate, 2);
  Bytes once(decoded.size() + 100, 1);
  stream->Read(once, false);
  EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), once.begin()));
  EXPECT_TRUE(std::all_of(once.begin() + decoded.size(), once.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(WavStreamTest, OneReadFromTheDiskServesManyPieces) {
  const Bytes wav = Wav(1);
  const std::string path = WriteWav("ahead.wav", wav);
  std::unique_ptr<WavStream> stream = WavStream::Open(path, kRate, 2);
  ASSERT_NE(stream, nullptr);
  constexpr size_t kHeader = 44;
  constexpr size_t kPiece = 4096;
  Bytes first(kPiece);
  stream->Read(first, false);
  // The next pieces change on the disk, but they have been read already.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(file, nullptr);
  const Bytes zeros(kPiece * 8, 0);
  ASSERT_EQ(std::fseek(file, kHeader + kPiece, SEEK_SET), 0);
  ASSERT_EQ(std::fwrite(zeros.data(), 1, zeros.size(), file), zeros.size());
  ASSERT_EQ(std::fclose(file), 0);
  Bytes next(zeros.size());
  stream->Read(next, false);
  EXPECT_TRUE(std::equal(next.begin(), next.end(), wav.begin() + kHeader + kPiece));
}

TEST_F(WavStreamTest, OpensOnlyWhatTheMixerWouldPlayUnchanged) {
  ASSERT_TRUE(m_opened) << SDL_GetError();
  const Bytes plain = Wav(0.1);
  Bytes cut = plain;
  cut.resize(30);
  const std::vector<std::pair<const char*, Bytes>> others = {
      {"8-bit", Wav(0.1, kRate, 2, 8)},
      {"another rate", Wav(0.1, 48000)},
      {"mono", Wav(0.1, kRate, 1)},
      {"cut inside its header", cut},
  };
  for (const auto& [name, wav] : others) {
    EXPECT_EQ(WavStream::Open(WriteWav("other.wav", wav), kRate, 2), nullptr) << name;
  }
  EXPECT_NE(WavStream::Open(WriteWav("plain.wav", plain), kRate, 2), nullptr);
  EXPECT_EQ(WavStream::Open((TempDir() / "missing.wav").string(), kRate, 2), nullptr);
}

TEST_F(WavStreamTest, ALongClipReachesTheDeviceAsItWouldHeldWhole) {
  ASSERT_TRUE(m_opened) << SDL_GetError();
  const float seconds = AudioClip::kStreamSeconds + 0.5f;
  const Bytes wav = Wav(seconds);
  const std::string path = WriteWav("music.wav", wav);
  AudioClip& held = *Resource::Create<AudioClip>(wav, seconds);
  AudioClip& streamed = *Resource::Create<AudioClip>([&] { return std::optional(wav); }, seconds, path);
  ASSERT_TRUE(held.streamFile().empty());
  ASSERT_EQ(streamed.streamFile(), path);

  // Half a second: past the end of the first piece of silence that the stream writes over.
  const size_t size = kRate * 4 / 2;
  const Bytes whole = Heard(held, true, size);
  ASSERT_EQ(whole.size(), size);
  EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [](uint8_t b) { return b != 0; }));
  EXPECT_EQ(Heard(streamed, true, size), whole);
}

// The bytes that the threads of this process whose names start so have read from files, all told.
size_t BytesReadBy(const std::string& prefix) {
  size_t bytes = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (!name.starts_with(prefix)) continue;
    std::ifstream io(task.path() / "io");
    for (std::string key; io >> key;) {
      size_t value = 0;
      io >> value;
      if (key == "rchar:") bytes += value;
    }
  }
  return bytes;
}

// A slow read of the disk would be a gap in the sound, and the main thread, which starts and stops voices,
// would wait for it too.
TEST_F(WavStreamTest, ALongClipIsReadAheadByTheMusicsWorkerAndNeverByTheAudioThread) {
  ASSERT_TRUE(m_opened) << SDL_GetError();
  const float seconds = AudioClip::kStreamSeconds + 0.5f;
  const Bytes wav = Wav(seconds);
  const std::string path = WriteWav("music.wav", wav);
  AudioClip& streamed = *Resource::Create<AudioClip>([&] { return std::optional(wav); }, seconds, path);
  ASSERT_EQ(streamed.streamFile(), path);

  const size_t audioBefore = BytesReadBy("SDLAudio");
  // A second: more than was read as it started.
  const size_t size = size_t{kRate} * 4;
  const Bytes heard = Heard(streamed, true, size);
  ASSERT_EQ(heard.size(), size);
  EXPECT_EQ(BytesReadBy("SDLAudio"), audioBefore);
  EXPECT_GE(BytesReadBy("hueloom-music"), size - MusicFeed::kRingBytes);
}

// Runs each step on the audio thread at the end of the buffer that it names, inside the mixer's lock, so that
// every change lands on a known buffer; and keeps the buffers that reach the device after the first step.
class Script {
 public:
  using Step = std::pair<int, std::function<void()>>;

  Script(std::vector<Step> steps, int buffers) : m_steps(std::move(steps)), m_buffers(buffers) {}

  Bytes Play() {
    Mix_SetPostMix(&Run, this);
    for (int wait = 0; wait < 500 && !m_done; ++wait) SDL_Delay(10);
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_TRUE(m_done);
    return m_heard;
  }

  // The size of the buffers played, once some have been.
  size_t bufferSize() const { return m_bufferSize; }

 private:
  static void Run(void* self, Uint8* stream, int size) {
    auto& script = *static_cast<Script*>(self);
    if (script.m_done) return;
    script.m_bufferSize = static_cast<size_t>(size);
    if (script.m_buffer > 0) script.m_heard.insert(script.m_heard.end(), stream, stream + size);
    for (const auto& [buffer, step] : script.m_steps) {
      if (buffer == script.m_buffer) step();
    }
    script.m_done = ++script.m_buffer > script.m_buffers;
  }

  std::vector<Step> m_steps;
  int m_buffers;
  int m_buffer = 0;
  size_t m_bufferSize = 0;
  Bytes m_heard;
  std::atomic<bool> m_done = false;
};

TEST_F(WavStreamTest, StreamedMusicMixesWithEffectsAsHeldMusicWould) {
  ASSERT_TRUE(m_opened) << SDL_GetError();
  // Loud noise everywhere, so that the sums clip; the music loops after 0.3 s.
  const Bytes music = Wav(0.3);
  const std::string path = WriteWav("music.wav", music);
  const float length = AudioClip::kStreamSeconds;
  AudioClip& held = *Resource::Create<AudioClip>(music, length);
  AudioClip& streamed = *Resource::Create<AudioClip>([&] { return std::optional(music); }, length, path);
  ASSERT_EQ(streamed.streamFile(), path);
  AudioClip& tap = *Resource::Create<AudioClip>(Wav(1), 1.0f);
  AudioClip& hum = *Resource::Create<AudioClip>(Wav(0.2), 0.2f);
  for (AudioClip* clip : {&held, &tap, &hum}) ASSERT_NE(clip->Samples(), nullptr);

  // The music starts first, so that it has the first channel, which the mixer adds first.
  std::vector<bool> playing;
  size_t buffer = 0;
  const auto heard = [&](AudioClip& clip) {
    std::unique_ptr<Voice> song, effect, loop;
    playing.clear();
    std::vector<Script::Step> steps{{0, [&] { song = Voice::Start(clip, true, 0.6f); }},
                                    {2, [&] { effect = Voice::Start(tap, false, 0.5f); }},
                                    {4, [&] { song->SetVolume(1); }},
                                    {6, [&] { loop = Voice::Start(hum, true, 0.5f); }},
                                    {9, [&] { song->SetVolume(0); }},
                                    {11, [&] { song->SetVolume(0.25f); }},
                                    {14, [&] { effect.reset(); }},
                                    {18, [&] { song.reset(); }},
                                    {20, [&] { song = Voice::Start(clip, false, 0.8f); }},
                                    {40, [&] { song.reset(), loop.reset(); }}};
    for (int at = 20; at < 40; ++at) steps.emplace_back(at, [&] { playing.push_back(song->isPlaying()); });
    Script script(std::move(steps), 40);
    Bytes bytes = script.Play();
    buffer = script.bufferSize();
    return bytes;
  };
  const Bytes whole = heard(held);
  ASSERT_GT(buffer, 0u);
  ASSERT_EQ(whole.size(), 40 * buffer);
  EXPECT_EQ(heard(streamed), whole);
  // Once through, it plays on for silence to the end of a third of a second from its start.
  const size_t buffers = (65536 + buffer - 1) / buffer;
  std::vector<bool> expected(playing.size(), false);
  ASSERT_LE(buffers, expected.size());
  std::fill_n(expected.begin(), buffers, true);
  EXPECT_EQ(playing, expected);
}

}  // namespace
}  // namespace hueloom::test
