#pragma once

#include "framework/window/popup_window.h"

namespace hueloom {

class Button;
class ScaleEffectTool;
class StoreItem_Ad;
class Text;

// The window's show data, as the context's free data object. Analytics uses the same numbers.
enum class StoreOpenSource { Gallery = 0, Painted = 1, Game = 2 };

// Where the player collects the free wand of the day, and watches videos for more.
class FreeWandsWindow : public PopupWindow {
 public:
  // What a wand button does: shows the window and reports the tap.
  static void OpenFrom(StoreOpenSource source);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnAfterShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData& hideData) override;
  void EnterAnimation(const UIWindowContextData& showData, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData& hideData, Action onComplete) override;

  void OnClickItem();
  void ShowCounter();
  void OnShowProxyChanged();

  Ref<Button> btn_close;
  Ref<StoreItem_Ad> item_ad;
  Ref<Text> txt_wand;
  Ref<SceneObject> obj_redPoint;
  Ref<ScaleEffectTool> set;
  StoreOpenSource openSource = StoreOpenSource::Gallery;
};

}  // namespace hueloom
