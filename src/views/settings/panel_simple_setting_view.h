#pragma once

#include <vector>

#include "framework/window/base_window.h"
#include "telemetry/statistics_helper_new.h"
#include "views/settings/simple_setting_item.h"

namespace hueloom {

// The few switches that matter during a puzzle, hanging from the play view's settings button.
class Panel_SimpleSettingView : public BaseWindow, public IWindowAnimation {
 public:
  // `worldPos` is the centre of that button.
  static void ShowView(Vec3 worldPos);
  static void HideView();

  static void SendStatisticsEvent(StatisticsHelper_New::Action_Page_Setting action,
                                  StatisticsHelper_New::Object_Page_Setting obj);
  // `status` is the switch's new value.
  static void SendStatisticsEvent_Tag(StatisticsHelper_New::Object_Page_Setting obj, bool status);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnClickBgMask() override;
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override { onComplete(); }
  void Flip(size_t index);

  Ref<RectTransform> content;
  // Sound, music, vibration and long press.
  std::vector<Ref<SimpleSettingItem>> items;
};

}  // namespace hueloom
