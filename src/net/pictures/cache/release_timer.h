#pragma once

#include <optional>

namespace hueloom {

// The reference count of a cache entry. An entry is marked for release some time after its last Release,
// in game time; one that has never been released stays.
class ReleaseTimer {
 public:
  int referenceCount() const { return m_ReferenceCount; }
  bool isMarked() const { return m_ReleaseFlag; }
  // From the last Release to the next Retain: only then can a tick mark it.
  bool isRunning() const { return m_StartCheckTime.has_value(); }

  void Retain();
  // At a count of 0 this still starts the timer: that is how an entry is cached without being held.
  void Release();

  void MarkIfUnusedFor(float seconds);
  void MarkIfUnused();
  void ForceMark();

 private:
  int m_ReferenceCount = 0;
  std::optional<double> m_StartCheckTime;
  bool m_ReleaseFlag = false;
};

}  // namespace hueloom
