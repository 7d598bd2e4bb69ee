#pragma once

#include "engine/scene/component.h"

namespace hueloom {

// While it lives, hands every error that any thread logs to the native side's crash reporter, one by one. The
// game runs ExceptionHunter instead, which groups them.
class ExceptionCatcher : public Component {
 private:
  void OnWake() override;
  void OnDestroy() override;

  int m_logCallback = 0;
};

}  // namespace hueloom
