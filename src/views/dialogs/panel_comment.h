#pragma once

#include "engine/ui/button.h"
#include "framework/window/popup_window.h"

namespace hueloom {

class UIGray;

// One star of the rating: an empty outline, with the full star over it while chosen.
struct StarItem {
  Ref<Button> Btn;
  Ref<SceneObject> StarImage;
};

// Asks for a rating. All the stars lead to the store's review page, fewer to the feedback mail.
// It destroys itself once hidden.
class Panel_Comment : public PopupWindow {
 public:
  static constexpr int kStarCount = 5;

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnAfterHide(const UIWindowContextData& hideData) override;

  void SetStarCount(int count);
  void OnRateBtnClick();
  void OnCloseBtnClick();

  Ref<Button> rateBtn;
  Ref<UIGray> btnGray;
  Ref<Button> closeBtn;
  StarItem starItems[kStarCount];
  int starCount = 0;
};

}  // namespace hueloom
