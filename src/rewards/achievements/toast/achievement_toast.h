#pragma once

#include "engine/tween/tween.h"
#include "framework/window/base_window.h"
#include "rewards/achievements/achievement_types.h"

namespace hueloom {

class CanvasGroup;
class Text;
class UISkeletonPlayer;

// The banner that announces a reached level and leaves by itself. It takes no touches. Its context data is an
// AchievementLevel.
class AchievementToast : public BaseWindow, public IWindowAnimation {
 public:
  // A banner that is still up starts again with the new level.
  static BaseWindow* ShowView(AchievementCategroy bigCategory, int smallCategory, int level);

 private:
  // When the rig's pieces have come together and give way to the badge.
  static constexpr float kRevealTime = 1.5f;
  static constexpr float kRaisedY = 100;

  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void EnterAnimation(const UIWindowContextData& showData, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData& hideData, Action onComplete) override;
  void Announce(const AchievementLevel& reached);
  void Reset(const AchievementLevel& reached);

  Ref<RectTransform> rect_top;
  Ref<RectTransform> rect_main;
  Ref<UISkeletonPlayer> skeletonPlayer;
  Ref<CanvasGroup> cg;
  Ref<Image> img_main;
  Ref<CanvasGroup> plate;
  Ref<Text> txt_title;
  Ref<Text> txt_describe;
  Ref<Text> txt_number;
  Tween seq;
};

}  // namespace hueloom
