/*
 * Plays a clip through a Voice and keeps the clip's end time beside it, so that the clock answers
 * for playback when no voice could start.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"

namespace hueloom {

void AudioSource::SetClip(AudioClip* clip) {
  if (clip != m_clip) Stop();
  m_clip = clip;
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  if (m_voice) m_voice->SetVolume(m_volume);
}

void AudioSource::Play() {
  Stop();
  if (!m_clip) return;
  m_endTime = m_loop ? std::numeric_limits<double>::infinity() : Time::unscaledTime() + m_clip->length();
  m_voice = Voice::Start(*m_clip, m_loop, m_volume);
}

void AudioSource::Stop() {
  // Without a voice, isPlaying goes by this time.
  m_endTime = 0;
  m_voice.reset();
}

std::optional<double> AudioSource::endTime() const {
  if (std::isinf(m_endTime) || !isPlaying()) return std::nullopt;
  const double now = Time::unscaledTime();
  // Past its end but still sounding: at 10.1 for an end of 10.0, this gives about 10.146.
  return m_endTime > now ? m_endTime : now + Voice::kBufferSeconds;
}

bool AudioSource::isPlaying() const {
  if (m_voice) return m_voice->isPlaying();
  return m_clip && Time::unscaledTime() < m_endTime;
}

}  // namespace hueloom
