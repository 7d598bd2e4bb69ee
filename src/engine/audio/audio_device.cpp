#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/application/frame_phases.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/music_feed.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

// The rate of the baked sounds, so that loading one needs no resampling.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// The device's buffer: 46 ms of sound, so that its thread wakes 21.5 times a second, music or not, and a
// sound that starts waits for the next one. Half of this would double the wakes of a game at rest.
constexpr int kBufferFrames = 2048;
// A clip that does not loop plays on for silence to the end of one of these pieces, as it did when it was
// written over silence of this size: a third of a second.
constexpr size_t kTailBytes = 65536;

struct Device {
  // Counts the closings, so that a voice from before one leaves alone the channels of the next opening.
  unsigned closings = 0;
  bool wasTried = false;
  bool isOpen = false;
  bool opensOnSteppedClock = false;
  std::vector<bool> channelTaken;
  Uint16 format = 0;
  // The clips read from their files as they play, by channel, in the lock below.
  std::vector<Voice::Stream*> streams;
};

// Held for the whole of a mix, so that a stream starts or stops between two mixes, as a channel would. A mix
// only copies what the stream's worker has read, so the main thread never waits for the disk here.
struct StreamsLock : std::mutex {};

}  // namespace

const double Voice::kBufferSeconds = static_cast<double>(kBufferFrames) / kSampleRate;

struct Voice::Stream {
  std::shared_ptr<MusicFeed> feed;
  int channel;
  bool loop;
  std::atomic<int> volume = 0;
  // The bytes to go, the tail of silence included; for ever when it loops.
  std::atomic<size_t> left;
};

namespace {

// The music hook, on the audio thread in the mixer's lock, before the mixer adds its channels to `out`, which
// holds silence. Each stream is mixed as the mixer would mix a channel playing the same samples at the same
// volume, straight from what its worker read ahead, but ahead of every channel. That is what its own channel
// would give, unless two or more lower channels play with it and the sum clips part-way. Should the worker
// ever fall behind, the stream is silent for the rest of this mix, and goes on from where it stopped.
void MixStreams(void* self, Uint8* out, int size) {
  Device& device = *static_cast<Device*>(self);
  const std::scoped_lock lock(Immortal<StreamsLock>());
  bool silent = true;
  for (Voice::Stream* stream : device.streams) {
    const size_t playing = std::min(static_cast<size_t>(size), stream->left.load());
    if (playing == 0) continue;
    const int volume = stream->volume.load(std::memory_order_relaxed);
    size_t mixed = 0;
    for (const std::span<const uint8_t> part : stream->feed->Next(playing)) {
      if (silent && volume == MIX_MAX_VOLUME) {
        // Each sample added at full volume to silence is that sample.
        std::memcpy(out + mixed, part.data(), part.size());
      } else {
        SDL_MixAudioFormat(out + mixed, part.data(), device.format, static_cast<Uint32>(part.size()), volume);
      }
      mixed += part.size();
    }
    stream->feed->Took(mixed);
    silent = false;
    if (!stream->loop) stream->left -= mixed;
  }
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a dozen lines when it finds no sound card, which is no fault of ours or the player's.
void QuietenAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  if (void* symbol = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<SetHandler>(symbol)(&IgnoreAlsaError);
  }
}

bool Open(Device& device) {
  if (!device.wasTried && (device.opensOnSteppedClock || !Time::isStepped())) {
    device.wasTried = true;
    QuietenAlsa();
    device.isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                    Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (!device.isOpen) Log::Info("No audio device: {}", SDL_GetError());
    int rate = 0;
    int channels = 0;
    if (device.isOpen && Mix_QuerySpec(&rate, &device.format, &channels)) Mix_HookMusic(&MixStreams, &device);
  }
  return device.isOpen;
}

void Close() {
  Device& device = Immortal<Device>();
  if (device.isOpen) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  MusicFeed::StopAll();
  const unsigned closings = device.closings + 1;
  device = {};
  device.closings = closings;
}

const FrameHook kClose(FramePhase::Shutdown, &Close);

int TakeChannel(Device& device) {
  std::vector<bool>& taken = device.channelTaken;
  const auto channel = static_cast<size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
  if (channel == taken.size()) {
    taken.push_back(false);
    Mix_AllocateChannels(static_cast<int>(taken.size()));
  }
  taken[channel] = true;
  return static_cast<int>(channel);
}

// A clip that the mixer would play unchanged from its file, read from there; null for any other.
std::unique_ptr<WavStream> OpenStream(const AudioClip& clip) {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (clip.streamFile().empty() || !Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16LSB) {
    return nullptr;
  }
  return WavStream::Open(clip.streamFile(), rate, channels);
}

}  // namespace

std::unique_ptr<Voice> Voice::Start(AudioClip& clip, bool loop, float volume) {
  Device& device = Immortal<Device>();
  if (!Open(device)) return nullptr;
  std::unique_ptr<WavStream> wav = OpenStream(clip);
  if (!wav && !clip.Samples()) return nullptr;

  auto voice = std::make_unique<Voice>(TakeChannel(device));
  voice->m_closings = device.closings;
  if (wav) {
    const size_t tail = (wav->size() + kTailBytes - 1) / kTailBytes * kTailBytes;
    const size_t length = loop ? SIZE_MAX : tail;
    voice->m_stream.reset(
        new Stream{MusicFeed::Start(std::move(wav), loop, length), voice->m_channel, loop, 0, length});
  }
  voice->SetVolume(volume);
  if (Stream* const stream = voice->m_stream.get()) {
    // Kept in the order of their channels, as the mixer adds channels.
    const std::scoped_lock lock(Immortal<StreamsLock>());
    const auto place = std::find_if(device.streams.begin(), device.streams.end(),
                                    [&](const Stream* other) { return other->channel > stream->channel; });
    device.streams.insert(place, stream);
  } else {
    Mix_PlayChannel(voice->m_channel, clip.Samples(), loop ? -1 : 0);
  }
  return voice;
}

Voice::Voice(int channel) : m_channel(channel) {}

void Voice::OpenOnSteppedClock() {
  Immortal<Device>().opensOnSteppedClock = true;
}

Voice::~Voice() {
  Device& device = Immortal<Device>();
  // The device that played it has closed, and took its channel with it.
  if (!isOnDevice()) return;
  if (m_stream) {
    {
      const std::scoped_lock lock(Immortal<StreamsLock>());
      std::erase(device.streams, m_stream.get());
    }
    m_stream->feed->Stop();
  } else {
    Mix_HaltChannel(m_channel);
  }
  device.channelTaken[m_channel] = false;
}

bool Voice::isOnDevice() const {
  return m_closings == Immortal<Device>().closings;
}

bool Voice::isPlaying() const {
  if (!isOnDevice()) return false;
  if (m_stream) return m_stream->left > 0;
  return Mix_Playing(m_channel) != 0;
}

void Voice::SetVolume(float volume) {
  if (!isOnDevice()) return;
  const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
  if (m_stream) {
    // As the mixer keeps a channel's volume.
    if (level >= 0) m_stream->volume = std::min(level, MIX_MAX_VOLUME);
  } else {
    Mix_Volume(m_channel, level);
  }
}

}  // namespace hueloom
