#include "engine/audio/music_feed.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/sample_ring.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

// The byte that comes `at` bytes into the sequence that the writer below writes.
uint8_t Counted(size_t at) {
  return static_cast<uint8_t>(at * 7 + at / 251);
}

TEST(SampleRingTest, WhatOneThreadWritesAnotherReadsInOrderInAnyPiecesAroundTheEnd) {
  constexpr size_t kCapacity = 64;
  constexpr size_t kTotal = 20000;
  SampleRing ring(kCapacity);
  std::thread writer([&] {
    for (size_t written = 0, piece = 1; written < kTotal; piece = piece * 5 % 67 + 1) {
      const size_t size = std::min({piece, ring.room(), kTotal - written});
      ASSERT_LE(ring.capacity() - ring.room(), kCapacity);
      ring.Write(size, [&](std::span<uint8_t> part) {
        for (uint8_t& byte : part) byte = Counted(written++);
      });
      if (size == 0) std::this_thread::yield();
    }
  });
  size_t read = 0;
  for (size_t piece = 1; read < kTotal; piece = piece * 3 % 71 + 1) {
    const size_t available = ring.available();
    ASSERT_LE(available, kCapacity);
    const size_t size = std::min(piece, available);
    size_t inPiece = 0;
    for (const std::span<const uint8_t> part : ring.Peek(size)) {
      for (const uint8_t byte : part) ASSERT_EQ(byte, Counted(read + inPiece++)) << read + inPiece;
    }
    ASSERT_EQ(inPiece, size);
    ring.Take(size);
    read += size;
    if (size == 0) std::this_thread::yield();
  }
  writer.join();
  EXPECT_EQ(ring.available(), 0u);
}

void PutLittle(Bytes& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// 16-bit stereo at 44.1 kHz whose samples count up, so that any byte out of place shows.
Bytes CountingWav(size_t dataSize) {
  Bytes wav = ToBytes("RIFF");
  PutLittle(wav, static_cast<uint32_t>(36 + dataSize), 4);
  for (const char* text : {"WAVE", "fmt "}) wav.insert(wav.end(), text, text + 4);
  for (const auto& [value, size] :
       {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {44100u, 4}, {44100u * 4, 4}, {4u, 2}, {16u, 2}}) {
    PutLittle(wav, value, size);
  }
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLittle(wav, static_cast<uint32_t>(dataSize), 4);
  for (size_t at = 0; at < dataSize; ++at) wav.push_back(Counted(at));
  return wav;
}

// The threads of this process by name.
int ThreadsNamed(const std::string& name) {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(task.path() / "comm"), comm);
    count += comm == name;
  }
  return count;
}

// Takes `size` bytes from the feed as the audio thread does, once the worker has read them.
Bytes TakeWhenRead(MusicFeed& feed, size_t size) {
  Bytes taken;
  for (int wait = 0; taken.size() < size && wait < 3000; ++wait) {
    const size_t before = taken.size();
    for (const std::span<const uint8_t> part : feed.Next(size - taken.size())) {
      taken.insert(taken.end(), part.begin(), part.end());
    }
    feed.Took(taken.size() - before);
    if (taken.size() == before) SDL_Delay(10);
  }
  return taken;
}

// The audio thread takes only what the worker read: a ringful at the start, before any worker ran, and the
// rest as it is read, in the file's order, around the loop, or with silence to the length asked for.
TEST(MusicFeedTest, ARingfulIsThereAtOnceAndANamedWorkerReadsTheRestInOrderUntilStopped) {
  const size_t dataSize = MusicFeed::kRingBytes + 40000;
  const Bytes wav = CountingWav(dataSize);
  const std::string path = TempDir() / "music.wav";
  ASSERT_TRUE(WriteFileSafely(path, wav));
  const auto expected = [&](size_t size, bool loop) {
    Bytes bytes;
    for (size_t at = 0; at < size; ++at) {
      bytes.push_back(loop || at < dataSize ? Counted(at % dataSize) : 0);
    }
    return bytes;
  };

  for (const bool loop : {true, false}) {
    const size_t length = loop ? SIZE_MAX : 3 * MusicFeed::kRingBytes;
    const std::shared_ptr<MusicFeed> feed = MusicFeed::Start(WavStream::Open(path, 44100, 2), loop, length);
    ASSERT_NE(feed, nullptr);
    size_t ringful = 0;
    for (const std::span<const uint8_t> part : feed->Next(SIZE_MAX)) ringful += part.size();
    EXPECT_EQ(ringful, MusicFeed::kRingBytes) << loop;
    EXPECT_EQ(ThreadsNamed("hueloom-music"), 1) << loop;

    const size_t taken = loop ? 5 * dataSize / 2 : length;
    EXPECT_EQ(TakeWhenRead(*feed, taken), expected(taken, loop)) << loop;
    if (!loop) {
      SDL_Delay(50);
      EXPECT_TRUE(feed->Next(1)[0].empty()) << "nothing past its length";
    }
    feed->Stop();
  }
  MusicFeed::StopAll();
  EXPECT_EQ(ThreadsNamed("hueloom-music"), 0);
}

}  // namespace
}  // namespace hueloom::test
