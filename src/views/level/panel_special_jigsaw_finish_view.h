#pragma once

#include "engine/tween/tween.h"
#include "views/level/picture_window.h"

namespace hueloom {

class CanvasGroup;
class RawImage;

// Celebrates a completed puzzle, and on leaving flies the picture back to its cell in the list.
class Panel_SpecialJigsawFinishView : public PictureWindow {
 public:
  static void ShowView(const std::string& levelName, SpecialJigsawGameCustomData::Ptr customData);
  void HideView() { Hide(); }
  void ReleasePic();
  // Jumps to the end of the entrance, if that still runs.
  void Stop_EnterSequence() { enter_seq.Complete(); }

 protected:
  // `comeItem` is the picture's cell, or null.
  virtual void PlayExitAnimation(RectTransform* comeItem, Action onComplete);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Popup; }
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData&) override;
  void OnAfterHide(const UIWindowContextData&) override;
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override;
  PageScene pageScene() const override { return PageScene::page_complete; }

  SpecialJigsawFinishViewExitArgs ExitArgs() const {
    return {JigsawGameViewExitReason::Success, levelName, customData};
  }

  Ref<CanvasGroup> canvasGroup_bg;
  Ref<CanvasGroup> canvasGroup_content;
  Ref<RectTransform> topImage;
  Ref<SceneObject> partical;
  Ref<RawImage> image;
  Ref<CanvasGroup> canvasGroup_Image;  // On the picture's card, which is what moves.
  Ref<Button> continue_btn;
  Sequence enter_seq;
};

}  // namespace hueloom
