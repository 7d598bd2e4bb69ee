#pragma once

#include "engine/scene/component.h"

namespace hueloom {

// In the board scene: writes the open puzzle's record on a placement, at most every 20 seconds of game time.
class PJigsawAutoSaver : public Component {
 protected:
  void OnWake() override;

 private:
  void OnPJigsawInitFinish();
  void OnPJigsawExit() { m_IsStart = false; }
  void OnChunkCompleted();

  bool m_IsStart = false;
  double m_LastSaveTime = 0;
};

}  // namespace hueloom
