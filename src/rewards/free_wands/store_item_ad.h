#pragma once

#include "engine/kit/node.h"
#include "widgets/buttons/base_button_item.h"

namespace hueloom {

class Text;
struct PropCountChangedArgs;

// The free-wands window's one offer. It has three faces: the free wand of the day, a video for a wand, and
// the same greyed out while no video can be watched. While shown, it counts down to the bank's refill and
// asks for that.
class StoreItem_Ad : public BaseButtonItem {
 public:
  // The item; bind its StoreItem_Ad.
  static kit::Node Build();

  void OnInit(Action btn_Act) override;
  void OnBeforeShow();
  void OnAfterShow() { CheckTimer(); }
  void OnBeforeHide();
  void OnAdWandChanged() { Refresh(); }
  void ChangeText_WandCount(const std::string& text);

 private:
  static constexpr size_t kClockIndex = 1;

  void CheckParamToRefresh(bool force);
  void OnPropCountChanged(const PropCountChangedArgs& args);
  void Refresh();
  void RefreshTimeTxt();
  void JudgeClockShow();
  void CheckTimer();
  Routine RunRefillTimer();
  Routine PollForVideo();

  bool haveFreeWand = false;
  Ref<SceneObject> obj_normalBg;
  Ref<SceneObject> obj_freeBg;
  Ref<SceneObject> obj_grayBg;
  std::vector<Ref<SceneObject>> objs_wathcAdToWand;
  Ref<Text> txt_time;
  Ref<Text> txt_adCount;
  Ref<Text> txt_wandCount;
  RoutineHandle m_cor;
  RoutineHandle m_cor_checkAdReady;
};

}  // namespace hueloom
