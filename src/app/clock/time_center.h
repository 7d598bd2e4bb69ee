#pragma once

#include <cstdint>

#include "framework/core/scene_singleton.h"
#include "framework/util/date_time.h"

namespace hueloom {

// A clock that ignores changes of the device's clock: the time at start-up, or the server's last word, plus
// the time that has passed since. Main thread only.
class TimeCenter : public SceneSingleton<TimeCenter> {
 public:
  // Local time.
  DateTime TimeValue() const;
  // Anchors the clock to the server's Unix time. 0 is ignored.
  void UpdateTime(int64_t utcSeconds);

 private:
  void OnInit() override;
  void Anchor(DateTime now);

  DateTime mOriginalDateTime;
  double m_anchorUptime = 0;
};

}  // namespace hueloom
