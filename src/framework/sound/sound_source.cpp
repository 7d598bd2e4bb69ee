/*
 * Manages audio sources that are idle, playing for the pool, or lent to a borrower. Take moves an
 * idle source into one of the other two states, and Reset brings it back. Sounds of the pool
 * return by themselves through OnUpdate or when stopped, while lent sources wait for TakeBack.
 * Init has to run first, as it sets the parent object and the maximum.
 */
#include "framework/sound/sound_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/frames.h"
#include "engine/scene/transform.h"

namespace hueloom {

void SoundSource::Init(SceneObject* root, int initCount, int maxCount) {
  m_root = root;
  m_maxCount = maxCount;
  // A refusal is ignored: with initCount 3 and maxCount 2 the pool simply starts with two.
  for (int i = 0; i < initCount; ++i) CreateSource();
}

bool SoundSource::PlayClip2D(AudioClip* clip, float volume) {
  return Play(clip, Vec3(0), volume, 0);
}

bool SoundSource::PlayClip3D(AudioClip* clip, Vec3 position, float volume) {
  return Play(clip, position, volume, 1);
}

void SoundSource::StopAll() {
  for (AudioSourceInfo& info : m_sources) Stop(info);
}

void SoundSource::StopClipAll(const ClipFilter& filter) {
  for (AudioSourceInfo& info : m_sources) {
    // Idle sources have no clip and must be skipped before the filter gets a reference.
    if (info.source->clip() && filter(*info.source->clip())) Stop(info);
  }
}

bool SoundSource::IsPlaying(const ClipFilter& filter) const {
  return std::ranges::any_of(m_sources, [&](const AudioSourceInfo& info) {
    return info.source->isPlaying() && info.source->clip() && filter(*info.source->clip());
  });
}

void SoundSource::OnUpdate() {
  for (AudioSourceInfo& info : m_sources) {
    if (info.state != State::Playing) continue;
    if (const std::optional<double> end = info.source->endTime()) {
      // A known end means the sound is still running. Without one, a source that still plays, such
      // as a looping one, is left alone, and one that does not has finished.
      Frames::At(*end);
    } else if (!info.source->isPlaying()) {
      Reset(info);
    }
  }
}

AudioSource* SoundSource::Lend() {
  return Take(State::Lent);
}

void SoundSource::TakeBack(AudioSource* source) {
  for (AudioSourceInfo& info : m_sources) {
    // A null or a source from elsewhere matches nothing and changes nothing.
    if (source && info.source == source) Reset(info);
  }
}

bool SoundSource::CreateSource() {
  if (m_maxCount > 0 && std::ssize(m_sources) >= m_maxCount) return false;
  SceneObject* const object = SceneObject::Create(fmt::format("sound_{}", m_sources.size()), m_root);
  // Puts a new source into the same idle, inactive state as a returned one.
  Reset(m_sources.emplace_back(AudioSourceInfo{object->AddComponent<AudioSource>()}));
  return true;
}

AudioSource* SoundSource::Take(State state) {
  auto idle = std::ranges::find(m_sources, State::Idle, &AudioSourceInfo::state);
  if (idle == m_sources.end()) {
    if (!CreateSource()) return nullptr;
    // Growing the vector may move its entries and invalidate the iterator, so it is set anew to
    // the source just added.
    idle = m_sources.end() - 1;
  }
  idle->state = state;
  // Reset switched the object off, so it has to be active again before the source is used.
  idle->source->sceneObject()->SetActive(true);
  return idle->source;
}

bool SoundSource::Play(AudioClip* clip, Vec3 position, float volume, float spatialBlend) {
  AudioSource* const source = Take(State::Playing);
  if (!source) return false;
  source->transform()->SetPosition(position);
  // Blend and volume survive a Reset, so both are set for each sound, or it would inherit those of
  // the one before.
  source->spatialBlend = spatialBlend;
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();
  return true;
}

void SoundSource::Stop(AudioSourceInfo& info) {
  info.source->Stop();
  // A lent source is stopped but keeps its clip and stays with its borrower.
  if (info.state == State::Playing) Reset(info);
}

void SoundSource::Reset(AudioSourceInfo& info) {
  info.state = State::Idle;
  info.source->SetClip(nullptr);
  info.source->SetLoop(false);
  info.source->transform()->SetLocalPosition(Vec3(0));
  info.source->sceneObject()->SetActive(false);
}

}  // namespace hueloom
