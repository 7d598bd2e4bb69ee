#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/application/frame_phases.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

// The rate of the baked sounds, so that loading one needs no resampling.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

struct Device {
  bool wasTried = false;
  bool isOpen = false;
  bool opensOnSteppedClock = false;
  std::vector<bool> channelTaken;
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

}  // namespace

std::unique_ptr<Voice> Voice::Start(AudioClip& clip, bool loop, float volume) {
  Device& device = Immortal<Device>();
  if (!Open(device) || !clip.Samples()) return nullptr;

  auto voice = std::make_unique<Voice>(TakeChannel(device));
  voice->SetVolume(volume);
  Mix_PlayChannel(voice->m_channel, clip.Samples(), loop ? -1 : 0);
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
