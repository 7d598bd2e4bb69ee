/*
 * Routes music to the single source m_bgm and effects to the pool m_soundSource, both of which
 * OnInit creates. A play request first resolves its Clip through GetAudioClip and ends there if
 * nothing is found. Fades are routines that move the volume of m_bgm frame by frame, with the
 * current one held in m_fade. Effects also pass through m_soundPlayList, which LateUpdate empties.
 */
#include "framework/sound/sound_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/resources/resource_manager.h"
#include "framework/sound/pooled_sound_player.h"
#include "framework/util/debuger.h"

namespace hueloom {
namespace {

constexpr int kInitialSources = 3;

}  // namespace

void SoundManager::OnInit() {
  m_bgm = SceneObject::Create("[_BGM]", sceneObject())->AddComponent<AudioSource>();
  m_bgm->SetLoop(true);
  // Three sources exist from the start, and since 0 sets no maximum, a fourth simultaneous effect
  // makes the pool grow.
  m_soundSource.Init(SceneObject::Create("[_SOUND]", sceneObject()), kInitialSources, 0);
  LoadSounds();
}

void SoundManager::LoadSounds() {
  for (const char* folder : SoundDefine::soundsPaths) {
    for (AudioClip* clip : Assets::LoadAll<AudioClip>(folder)) {
      if (m_audioClipsDic.emplace(clip->name(), clip).second) continue;
      Debuger::LogWarning("SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = " +
                          clip->name());
    }
  }
  Debuger::Log(
      fmt::format("SoundManager: LoadSounds() : Finished! AudioClips.Count = {}", m_audioClipsDic.size()));
}

AudioClip* SoundManager::GetAudioClip(const std::string& name) {
  if (name.empty()) return nullptr;
  // An unknown name gets a null entry here. The entry is filled if the load below succeeds;
  // otherwise the next call tries again.
  Ref<AudioClip>& clip = m_audioClipsDic[name];
  if (!clip) clip = ResourceManager::Instance()->Load<AudioClip>(SoundDefine::soundsPaths[0] + ("/" + name));
  return clip;
}

void SoundManager::EnableBGM(bool play) {
  // The exchange yields the old state, so switching on what is already on neither restarts the
  // music nor raises the event.
  if (std::exchange(m_isBGMOn, true)) return;
  if (play) m_bgm->Play();
  onBGMEnableChanged.Raise(true);
}

void SoundManager::DisableBGM() {
  if (!std::exchange(m_isBGMOn, false)) return;
  // The clip is kept, since EnableBGM plays whatever clip the source still has.
  StopBGM(false);
  onBGMEnableChanged.Raise(false);
}

void SoundManager::EnableSound() {
  if (!std::exchange(m_isSoundOn, true)) onSoundEnableChanged.Raise(true);
}

void SoundManager::DisableSound() {
  if (!std::exchange(m_isSoundOn, false)) return;
  StopAllSound();
  onSoundEnableChanged.Raise(false);
}

bool SoundManager::PlayBGM(const Clip& clip, float volume) {
  AudioClip* const music = clip.In(this);
  // Leaves before the source is touched, so the current music plays on when the new clip is
  // missing.
  if (!music) return false;
  m_bgm->Stop();
  m_bgm->SetClip(music);
  m_bgm->SetVolume(volume);
  // While music is off, clip and volume are still set and the answer is still true; EnableBGM then
  // starts this music.
  if (m_isBGMOn) m_bgm->Play();
  return true;
}

bool SoundManager::PlayBGMFadeIn(const Clip& clip, float fadeInTime, float volume, Action onFinish) {
  // Starting at volume 0 matters because Fade takes the source's present volume as its starting
  // point.
  if (!PlayBGM(clip, 0)) return false;
  StartFade(fadeInTime, volume, std::move(onFinish));
  return true;
}

void SoundManager::StopBGM(bool forgetClip) {
  m_bgm->Stop();
  if (forgetClip) m_bgm->SetClip(nullptr);
}

void SoundManager::StopBGMFadeOut(float fadeOutTime, Action onFinish) {
  const Action stop = Bind(this, [this, onFinish = std::move(onFinish)] {
    m_bgm->Stop();
    if (onFinish) onFinish();
  });
  // With no music playing there is nothing to fade, so onFinish runs inside this call.
  if (IsBGMPlaying()) {
    StartFade(fadeOutTime, 0, stop);
  } else {
    stop();
  }
}

void SoundManager::CrossFadeBGM(const Clip& clip, float fadeOutTime, float fadeInTime, float volume) {
  // Resolved now because `clip` may refer to a temporary that is gone when the fade-out ends.
  const Ref<AudioClip> music = clip.In(this);
  if (!music || IsBGMPlayingWith(music.get())) return;
  // The fades follow each other on the one source and do not overlap: 1 s out and 2 s in take
  // about 3 s.
  StopBGMFadeOut(fadeOutTime, Bind(this, [=, this] { PlayBGMFadeIn(music.get(), fadeInTime, volume); }));
}

bool SoundManager::IsBGMPlayingWith(const Clip& clip) {
  const AudioClip* const music = clip.In(this);
  return music && IsBGMPlaying() && m_bgm->clip() == music;
}

void SoundManager::StartFade(float seconds, float targetVolume, Action onFinish) {
  // Two running fades would both write the volume of m_bgm in each frame.
  m_fade.Stop();
  m_fade = StartRoutine(Fade(seconds, targetVolume, std::move(onFinish)));
}

Routine SoundManager::Fade(float seconds, float targetVolume, Action onFinish) {
  const float startVolume = m_bgm->volume();
  float percent = 0;
  while (percent < 1) {
    // With 0.02 s frames a 0.5 s fade gains 0.04 a frame and needs about 25. The lower bound
    // avoids a division by zero: for 0 seconds the first such frame gives 200 and ends the loop.
    percent += Time::deltaTime() / std::max(0.0001f, seconds);
    m_bgm->SetVolume(Lerp(startVolume, targetVolume, percent));
    // Waits after the last step too, so onFinish comes a frame after the final volume is set.
    co_await NextFrame{};
  }
  if (onFinish) onFinish();
}

bool SoundManager::IsFirstRequestOfFrame(const AudioClip& clip) {
  // Compares names, so two different clips with one name count as the same sound.
  if (std::ranges::count(m_soundPlayList, clip.name()) > 0) return false;
  m_soundPlayList.push_back(clip.name());
  return true;
}

bool SoundManager::PlaySound2D(const Clip& clip, float volume) {
  AudioClip* const effect = clip.In(this);
  // The request is noted even while effects are off. The result tells whether the clip was found,
  // not whether it was heard.
  if (effect && IsFirstRequestOfFrame(*effect) && m_isSoundOn) m_soundSource.PlayClip2D(effect, volume);
  return effect != nullptr;
}

bool SoundManager::PlaySound3D(const Clip& clip, Vec3 position, float volume) {
  AudioClip* const effect = clip.In(this);
  if (effect && IsFirstRequestOfFrame(*effect) && m_isSoundOn)
    m_soundSource.PlayClip3D(effect, position, volume);
  return effect != nullptr;
}

void SoundManager::StopSound(const Clip& clip) {
  // Matches the clip object itself, while IsSoundPlaying goes by name. A clip that was not found
  // is null here and matches nothing.
  m_soundSource.StopClipAll(
      [effect = clip.In(this)](const AudioClip& playing) { return &playing == effect; });
}

bool SoundManager::IsSoundPlaying(const std::string& name) const {
  return m_soundSource.IsPlaying([&](const AudioClip& playing) { return playing.name() == name; });
}

std::shared_ptr<ISoundPlayer> SoundManager::CreateSoundPlayer(const std::string& name) {
  // Released players leave the list here and nowhere else, which keeps it from growing with each
  // new player.
  std::erase_if(m_soundPlayerList, [](const auto& player) { return player->isReleased(); });
  return m_soundPlayerList.emplace_back(std::make_shared<PooledSoundPlayer>(name, this, &m_soundSource));
}

void SoundManager::StopAndReleaseSoundPlayer(const std::string& name) {
  for (const auto& player : m_soundPlayerList) {
    // Releases each player of that name. The entries stay until the next CreateSoundPlayer, so the
    // list does not change under this loop.
    if (player->Name() == name) player->Release();
  }
}

void AudioListenerManager::OnInit() {
  sceneObject()->AddComponent<AudioListener>();
}

}  // namespace hueloom
