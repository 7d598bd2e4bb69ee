#pragma once

#include "framework/window/base_window.h"
#include "rewards/achievements/achievement_types.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {

class Button;

// What the list and the detail window share: a full page that slides in from the right, and closes by its
// button or the back key.
class AchievementPage : public BaseWindow, public IWindowAnimation {
 protected:
  using PageAction = StatisticsHelper_New::Action_PageAchievement;

  // Analytics about one level; nothing when the table lacks it.
  static void Report(PageAction action, AchievementCategroy bigCategory, int smallCategory, int level);
  // The same about the level that the player is working towards, or the last one.
  static void ReportNextLevel(PageAction action, AchievementCategroy bigCategory, int smallCategory);

  void OnInit() override;

  Ref<RectTransform> contentPanel;
  Ref<RectTransform> topRect;
  Ref<Button> btn_close;

 private:
  void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Popup; }
  void OnAndroidBackDown() override { Hide(); }
  void EnterAnimation(const UIWindowContextData& showData, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData& hideData, Action onComplete) override;
};

// The first level that is not claimed, or the last one.
int NextAchievementLevel(AchievementCategroy bigCategory, int smallCategory);

}  // namespace hueloom
