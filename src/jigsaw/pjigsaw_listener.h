#pragma once

#include "engine/scene/component.h"
#include "jigsaw/pjigsaw_response.h"

namespace hueloom {

// Turns placements and long presses into sound and vibration.
class PJigsawListener : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnChunkCompleted(const ChunkCompletedArgs& args);
  void OnChunkCompletedFinish(const ChunkCompletedFinishArgs& args);
  void OnChunkLongPress() { DoVibrate(false); }
  void PlayChunkCompletedEff(bool isTriggerGlow);
  void DoVibrate(bool level2);

  int m_LastVibrateFrame = -1;
};

}  // namespace hueloom
