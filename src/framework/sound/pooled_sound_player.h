/*
 * Forwards a player's calls to one audio source borrowed from a SoundSource pool. The constructor
 * borrows it, and Release returns it and clears m_source. That null is what the other calls test
 * before they touch the source. Destroying the player does not return the source, so Release has
 * to be called.
 */
#pragma once

#include "framework/sound/sound_manager.h"

namespace hueloom {

// The SoundManager's ISoundPlayer: holds one source of the pool until it is released.
class PooledSoundPlayer final : public ISoundPlayer {
 public:
  PooledSoundPlayer(std::string name, SoundManager* manager, SoundSource* pool)
      : m_name(std::move(name)), m_manager(manager), m_pool(pool), m_source(pool->Lend()) {}

  // Also true for a player that never got a source because the pool was at its maximum.
  bool isReleased() const { return !m_source; }

  const std::string& Name() const override { return m_name; }
  bool IsPlaying() const override { return m_source && m_source->isPlaying(); }
  bool Is2D() const override { return !m_source || m_source->spatialBlend == 0; }
  float Volume() const override { return m_source ? m_source->volume() : 0; }
  bool Loop() const override { return m_source && m_source->loop(); }

  void SetIs2D(bool is2D) override {
    if (m_source) m_source->spatialBlend = is2D ? 0 : 1;
  }
  void SetVolume(float volume) override {
    if (m_source) m_source->SetVolume(volume);
  }
  void SetLoop(bool loop) override {
    if (m_source) m_source->SetLoop(loop);
  }

  void Play(const std::string& name) override {
    // Looks the clip up by name and goes on to the overload below.
    if (m_source) Play(m_manager->GetAudioClip(name));
  }
  void Play(AudioClip* clip) override {
    // The switch is checked only when a sound starts. One that is already playing is silenced by
    // DisableSound, which stops lent sources too.
    if (!m_source || !m_manager->IsSoundOn()) return;
    m_source->SetClip(clip);
    m_source->Play();
  }
  void Stop() override {
    if (m_source) m_source->Stop();
  }
  void Release() override {
    // A second Release finds m_source null and cannot take the source from its next user.
    if (m_source) m_pool->TakeBack(m_source);
    m_source = nullptr;
  }

 private:
  std::string m_name;
  Ref<SoundManager> m_manager;
  Ref<SoundSource> m_pool;
  Ref<AudioSource> m_source;
};

}  // namespace hueloom
