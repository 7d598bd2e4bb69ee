#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/core/event.h"
#include "framework/core/scene_singleton.h"
#include "framework/sound/sound_player.h"
#include "framework/sound/sound_source.h"

namespace hueloom {

class PooledSoundPlayer;

struct SoundDefine {
  // The asset folders whose clips are preloaded. Of two clips with one name the first wins.
  static constexpr std::array soundsPaths = {"Sound", "Music"};
};

// Plays the music on one looping source and the effects on a pool of sources. It keeps the two switches but
// does not store them. Main thread only. The game calls it through GameSoundHelp.
class SoundManager : public SceneSingleton<SoundManager> {
 public:
  // A clip, given as itself or by its name. One that cannot be found makes a call do nothing and answer
  // false.
  class Clip {
   public:
    Clip(AudioClip* clip) : m_clip(clip) {}
    Clip(const std::string& name) : m_name(name) {}
    Clip(const char* name) : m_name(name) {}

    AudioClip* In(SoundManager* manager) const { return m_clip ? m_clip : manager->GetAudioClip(m_name); }

   private:
    AudioClip* m_clip = nullptr;
    std::string m_name;
  };

  Event<bool> onBGMEnableChanged;
  Event<bool> onSoundEnableChanged;

  AudioClip* GetAudioClip(const std::string& name);

  bool IsBGMOn() const { return m_isBGMOn; }
  // With `play`, the music that was playing starts again from its beginning.
  void EnableBGM(bool play = true);
  void DisableBGM();
  bool IsSoundOn() const { return m_isSoundOn; }
  void EnableSound();
  void DisableSound();

  // Fades run on game time, and starting one ends the one before without its callback.
  bool PlayBGM(const Clip& clip, float volume = 1);
  bool PlayBGMFadeIn(const Clip& clip, float fadeInTime, float volume = 1, Action onFinish = {});
  void StopBGM(bool forgetClip);
  void StopBGMFadeOut(float fadeOutTime, Action onFinish = {});
  void CrossFadeBGM(const Clip& clip, float fadeOutTime, float fadeInTime, float volume = 1);
  void SetBGMVolume(float volume) { m_bgm->SetVolume(volume); }
  bool IsBGMPlaying() const { return m_bgm->isPlaying(); }
  bool IsBGMPlayingWith(const Clip& clip);

  // A clip plays at most once a frame, so that copies do not stack up.
  bool PlaySound2D(const Clip& clip, float volume = 1);
  bool PlaySound3D(const Clip& clip, Vec3 position, float volume = 1);
  void StopAllSound() { m_soundSource.StopAll(); }
  void StopSound(const Clip& clip);
  bool IsSoundPlaying(const std::string& name) const;

  // Its source stays lent until the player is released.
  std::shared_ptr<ISoundPlayer> CreateSoundPlayer(const std::string& name = {});
  void StopAndReleaseSoundPlayer(const std::string& name);

 private:
  void OnInit() override;
  // A sound that plays has asked for the frame in which it ends; a looping one never ends by itself.
  void Update() override { m_soundSource.OnUpdate(); }
  void LateUpdate() override { m_soundPlayList.clear(); }

  void LoadSounds();
  bool IsFirstRequestOfFrame(const AudioClip& clip);
  void StartFade(float seconds, float targetVolume, Action onFinish);
  Routine Fade(float seconds, float targetVolume, Action onFinish);

  std::map<std::string, Ref<AudioClip>> m_audioClipsDic;
  Ref<AudioSource> m_bgm;
  SoundSource m_soundSource;
  std::vector<std::shared_ptr<PooledSoundPlayer>> m_soundPlayerList;
  std::vector<std::string> m_soundPlayList;
  bool m_isBGMOn = true;
  bool m_isSoundOn = true;
  RoutineHandle m_fade;
};

// Holds the one audio listener.
class AudioListenerManager : public SceneSingleton<AudioListenerManager> {
 private:
  void OnInit() override;
};

}  // namespace hueloom
