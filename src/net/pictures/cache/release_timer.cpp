/*
 * Counts references and notes when the count reached 0; a later check compares that time with a
 * delay and sets the mark, which Retain() withdraws.
 */
#include "net/pictures/cache/release_timer.h"

#include "engine/core/time.h"

namespace hueloom {

void ReleaseTimer::Retain() {
  m_StartCheckTime.reset();
  m_ReleaseFlag = false;
  ++m_ReferenceCount;
}

void ReleaseTimer::Release() {
  if (m_ReferenceCount > 0) --m_ReferenceCount;
  // A surplus release does not restart the clock: after releases at 10 and 11, a delay of 2 still
  // ends at 12.
  if (m_ReferenceCount == 0 && !m_StartCheckTime) m_StartCheckTime = Time::time();
}

void ReleaseTimer::MarkIfUnusedFor(float seconds) {
  if (m_StartCheckTime && Time::time() - *m_StartCheckTime > seconds) m_ReleaseFlag = true;
}

void ReleaseTimer::MarkIfUnused() {
  if (m_StartCheckTime) m_ReleaseFlag = true;
}

void ReleaseTimer::ForceMark() {
  m_ReferenceCount = 0;
  Release();
  m_ReleaseFlag = true;
}

}  // namespace hueloom
