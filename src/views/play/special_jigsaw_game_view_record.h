#pragma once

#include "engine/scene/component.h"
#include "views/level/jigsaw_ui_bridge.h"

namespace hueloom {

// Times one visit to the play view and reports its steps to the analytics. It changes nothing in the game.
class SpecialJigsawGameViewRecord : public Component {
 public:
  void OnJigsawGameBegin(const std::string& picture, bool newUserGuide,
                         std::shared_ptr<IPJigsawRuntimeData> runtimeData,
                         SpecialJigsawGameCustomData::Ptr origin);
  void OnTileCompleted();
  // Once a visit: when the last piece is placed, or when the player leaves.
  void OnFindGameEnd(bool complete);
  float GetGameProgress() const;

  // The play clock, in seconds of this visit. It ticks by itself once a frame.
  float GetPlayGameTime() const { return gameTime; }
  void PauseTime() { isPauseTime = true; }
  void EnsumeTime() { isPauseTime = false; }
  void Tick();
  // Back to before any visit.
  void ResetData();

 private:
  // It only sums the time between frames.
  void Update() override { Tick(); }

  bool isPauseTime = true;
  bool isStart = false;  // A piece was placed in this visit.
  float gameTime = 0;
  std::string picName;
  bool newUseGuidePic = false;
  SpecialJigsawGameCustomData::Ptr customData;
  std::shared_ptr<IPJigsawRuntimeData> m_runtimeData;
};

}  // namespace hueloom
