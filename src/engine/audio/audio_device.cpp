#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/application/frame_phases.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

// The rate of the baked sounds, so that loading one needs no resampling.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
// The silence that a streamed clip is written over: a third of a second.
constexpr size_t kSilenceBytes = 65536;

struct Device {
  bool wasTried = false;
  bool isOpen = false;
  bool opensOnSteppedClock = false;
  std::vector<bool> channelTaken;
  std::vector<uint8_t> silenceBytes;
  Mix_Chunk* silence = nullptr;
};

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
  }
  return device.isOpen;
}

void Close() {
  Device& device = Immortal<Device>();
  if (device.isOpen) {
    // Halts the streams that play it first.
    if (device.silence) Mix_FreeChunk(device.silence);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  device = {};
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

struct Streaming {
  std::unique_ptr<WavStream> stream;
  bool loop;
};

// On the audio thread, in the mixer's lock. The mixer has copied its silence for the channel, and then mixes
// what is written here at the channel's volume, just as it would mix a chunk of the same samples.
void WriteStream(int, void* samples, int size, void* streaming) {
  auto& playing = *static_cast<Streaming*>(streaming);
  playing.stream->Read({static_cast<uint8_t*>(samples), static_cast<size_t>(size)}, playing.loop);
}

// When the channel ends or is halted.
void EndStream(int, void* streaming) {
  delete static_cast<Streaming*>(streaming);
}

Mix_Chunk* Silence(Device& device) {
  if (!device.silence) {
    device.silenceBytes.assign(kSilenceBytes, 0);
    device.silence = Mix_QuickLoad_RAW(device.silenceBytes.data(), kSilenceBytes);
  }
  return device.silence;
}

// Plays silence on the channel for as long as the stream lasts, which the stream then writes over. A clip
// that does not loop ends within a third of a second after its last sample.
bool PlayStream(Device& device, int channel, std::unique_ptr<WavStream> stream, bool loop) {
  Mix_Chunk* const silence = Silence(device);
  if (!silence) return false;
  const int repeats = loop ? -1 : static_cast<int>((stream->size() - 1) / silence->alen);
  // In place before the channel plays, so that the mixer never hears the silence itself. From here on the
  // channel owns the stream, and ends it when it stops.
  auto* streaming = new Streaming{std::move(stream), loop};
  if (Mix_RegisterEffect(channel, &WriteStream, &EndStream, streaming) == 0) {
    delete streaming;
    return false;
  }
  if (Mix_PlayChannel(channel, silence, repeats) == channel) return true;
  Mix_UnregisterEffect(channel, &WriteStream);
  return false;
}

}  // namespace

std::unique_ptr<Voice> Voice::Start(AudioClip& clip, bool loop, float volume) {
  Device& device = Immortal<Device>();
  if (!Open(device)) return nullptr;
  std::unique_ptr<WavStream> stream = OpenStream(clip);
  if (!stream && !clip.Samples()) return nullptr;

  auto voice = std::make_unique<Voice>(TakeChannel(device));
  voice->SetVolume(volume);
  if (!stream) {
    Mix_PlayChannel(voice->m_channel, clip.Samples(), loop ? -1 : 0);
  } else if (!PlayStream(device, voice->m_channel, std::move(stream), loop)) {
    return nullptr;
  }
  return voice;
}

void Voice::OpenOnSteppedClock() {
  Immortal<Device>().opensOnSteppedClock = true;
}

Voice::~Voice() {
  Mix_HaltChannel(m_channel);
  Immortal<Device>().channelTaken[m_channel] = false;
}

bool Voice::isPlaying() const {
  return Mix_Playing(m_channel) != 0;
}

void Voice::SetVolume(float volume) {
  Mix_Volume(m_channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace hueloom
