#pragma once

#include <deque>
#include <vector>

#include "engine/kit/kit.h"
#include "engine/render/particle_system.h"
#include "framework/window/base_ui_component.h"

namespace hueloom {

// A count badge of two digits at most.
class PropBaseComp : public Component {
 public:
  Ref<Text> numTxt;

  void SetShowNum(int num) { ShowTxt(std::to_string(std::min(num, 99))); }
  void SetShowNum(const std::string& str) { ShowTxt(str); }
  virtual void ShowTxt(const std::string& str) { numTxt->SetText(str); }
};

// The wand button, with the glow around it and the sparks that fly from it to the board.
class GameViewMagicPropComp : public BaseUIComponent {
 public:
  Action clickHandle;

  static kit::Node Layout();

  // A plus sign stands in for 0.
  void SetNumTxt(int num);
  void ShowOrHideTxtPanel(bool isShow) { texPanel->SetActive(isShow); }
  // With `ani` the glow dies down instead of vanishing.
  void SetEircleEfectActive(bool active, bool ani);
  // Sends a spark to each piece's slot in turn, and places the piece where it lands.
  void PlayAni(const std::vector<int>& ids, Action onfinish);
  // Lands every spark now.
  void StopAni() { seq.Complete(true); }

 private:
  void OnInit() override;
  void AddFlight(int id, float startTime);
  Transform* TakeSpark();

  Ref<Button> btn;
  Ref<PropBaseComp> baseComp;
  Ref<SceneObject> plusIcon;
  Ref<SceneObject> texPanel;
  Ref<SceneObject> aniPanel;
  Ref<SceneObject> circleEftObj;
  std::vector<Ref<ParticleSystem>> circleEfts;
  const Template* m_sparkTemplate = nullptr;

  RoutineHandle m_ringHide;
  Sequence seq;
  std::deque<Ref<Transform>> cacheList;
};

}  // namespace hueloom
