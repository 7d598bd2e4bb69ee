#pragma once

#include <memory>

#include "views/level/picture_window.h"

namespace hueloom {

class DetailTextureComp;
class PJigsawPaintPicRecover;

// The sheet of a picture that has been played: continue, restart, delete, save or share it. It reports the
// choice through onSpecialJigsawDetailViewExit as it starts to hide.
class Panel_SpecialJigsawDetailView : public PictureWindow {
 public:
  using ExitReason = SpecialJigsawDetailViewExitArgs::SpecialJigsawDetailViewExitReason;

  static void ShowView(const std::string& levelName, SpecialJigsawGameCustomData::Ptr customData);
  void HideView(ExitReason exitReason, bool ani);

  bool GetIsfinish() const;
  void ReleasePic();

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnAfterShow(const UIWindowContextData&) override;
  void OnBeforeHide(const UIWindowContextData&) override { StopRecover(); }
  void OnAfterHide(const UIWindowContextData&) override;
  void OnClickBgMask() override { OnCloseClick(); }
  // Like the mask, ignored while the sheet is opening or closing.
  void OnAndroidBackDown() override {
    if (!IsLock()) OnCloseClick();
  }
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override;
  PageScene pageScene() const override;

  void OnCloseClick();
  void OnContinueClick();
  void OnRestartClick();
  void OnDeleteClick();
  void ConfirmAndErase(const char* question, const char* answer, PageAction action, ExitReason reason);
  void OnRecovered(bool success);
  void StopRecover();

  Ref<RectTransform> content;
  Ref<DetailTextureComp> detailTextureComp;
  Ref<Button> close_btn;
  Ref<Button> restart_btn;
  Ref<Button> del_btn;
  Ref<Button> color_btn;
  Ref<SceneObject> bigBtns;    // For an unfinished picture.
  Ref<SceneObject> smallBtns;  // For a finished one.

  // As of the show: the record is erased while the window is still up.
  bool m_isFinished = false;
  bool m_isNeedRecoverPic = false;  // The large coloured image is not on disk, as after a cloud sync.
  std::shared_ptr<PJigsawPaintPicRecover> picRecover;
};

}  // namespace hueloom
