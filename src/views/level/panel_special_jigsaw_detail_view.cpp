/*
 * Runs the sheet of a played picture and turns each button into an exit reason, sent out as the
 * sheet hides. Each show first notes whether the picture is finished and whether its painted image
 * is missing, and these two flags choose the buttons, the way the picture is loaded and the page
 * name in reports. A missing image is recovered once the sheet has opened, and the picture is then
 * loaded again. Close and continue leave at once, while restart and delete ask first and erase the
 * record.
 */
#include "views/level/panel_special_jigsaw_detail_view.h"

#include <filesystem>

#include "app/storage/path_define.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/window/ui_manager.h"
#include "framework/window/ui_tween_helper.h"
#include "jigsaw/data/pjigsaw_paint_pic_recover.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "net/pictures/agents/detail_texture_comp.h"
#include "views/common/message_box.h"
#include "views/common/panel_common_down_pop_view.h"
#include "views/common/panel_loading_mask.h"

namespace hueloom {
namespace {

using View = Panel_SpecialJigsawDetailView;

bool HasPaintedImage(const std::string& picture) {
  // With an error code, exists does not throw. A path that cannot be read counts as no image,
  // which for a finished picture leads to a recovery.
  std::error_code unreadable;
  return std::filesystem::exists(PathDefine::GetPicTexturePath(picture, PicTextureType::Paint_High),
                                 unreadable);
}

}  // namespace

void View::ShowView(const std::string& levelName, SpecialJigsawGameCustomData::Ptr customData) {
  UIManager::Instance()->ShowWindow<View>(ShowData(levelName, std::move(customData)));
}

void View::HideView(ExitReason exitReason, bool ani) {
  Hide(ani);
  // The loading view that these open covers the sheet from its first frame, so its picture goes now rather
  // than beside the board's as the sheet closes beneath.
  if (exitReason == ExitReason::Color || exitReason == ExitReason::Restart) ReleasePic();
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawDetailViewExit.Raise({exitReason, levelName, customData});
}

bool View::GetIsfinish() const {
  return DataHelper::IsPictureHasFinished(levelName);
}

void View::ReleasePic() {
  detailTextureComp->ReleasePic();
}

void View::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void View::OnInit() {
  PictureWindow::OnInit();
  close_btn->onClick.Add(this, WhenUnlocked(Bind(this, &View::OnCloseClick)));
  color_btn->onClick.Add(this, WhenUnlocked(Bind(this, &View::OnContinueClick)));
  restart_btn->onClick.Add(this, WhenUnlocked(Bind(this, &View::OnRestartClick)));
  del_btn->onClick.Add(this, WhenUnlocked(Bind(this, &View::OnDeleteClick)));
}

void View::OnBeforeShow(const UIWindowContextData& showData) {
  // The base call comes first because everything below works from levelName.
  PictureWindow::OnBeforeShow(showData);
  m_isFinished = GetIsfinish();
  // An unfinished picture is never recovered, and the disk is not even asked about it.
  m_isNeedRecoverPic = m_isFinished && !HasPaintedImage(levelName);
  detailTextureComp->LoadPicture(levelName, m_isFinished, m_isNeedRecoverPic);
  smallBtns->SetActive(m_isFinished);
  bigBtns->SetActive(!m_isFinished);
  del_btn->sceneObject()->SetActive(isFromMyPaint());
  Report(PageAction::show);
}

void View::OnAfterShow(const UIWindowContextData&) {
  if (!m_isNeedRecoverPic) return;
  Panel_LoadingMask::ShowView(true, true, 0, 0, 0.6f, false, "Loading picture...");
  // Kept in a member so that StopRecover can dispose of a load that is still running when the
  // sheet hides.
  picRecover = std::make_shared<PJigsawPaintPicRecover>(levelName);
  picRecover->Load(Bind(this, &View::OnRecovered));
}

void View::OnRecovered(bool success) {
  Panel_LoadingMask::HideView();
  if (success) {
    m_isNeedRecoverPic = false;
    return detailTextureComp->LoadPicture(levelName, true, false);
  }
  const Action close = WhenUnlocked([this] {
    // The message box may still be up after the sheet has gone, and its button must not raise a
    // second exit then.
    if (IsShown()) OnCloseClick();
  });
  MessageBox::ShowWith1Button(DataHelper::GetLocalizationText("Download failed"), "", close, close);
}

void View::StopRecover() {
  if (!picRecover) return;
  // The member is emptied before Dispose, so a further call finds nothing to stop.
  std::exchange(picRecover, nullptr)->Dispose();
  Panel_LoadingMask::HideView();
}

void View::OnAfterHide(const UIWindowContextData&) {
  // For ClickExit and Delete the picture stays visible through the closing animation and is
  // released only here.
  ReleasePic();
}

void View::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::SheetOpen(content, m_BgMaskObj, std::move(onComplete));
}

void View::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::SheetClose(content, m_BgMaskObj, std::move(onComplete));
}

View::PageScene View::pageScene() const {
  return m_isFinished ? PageScene::dialog_completed : PageScene::dialog_uncompleted;
}

void View::OnCloseClick() {
  Report(PageAction::close);
  HideView(ExitReason::ClickExit, true);
}

void View::OnContinueClick() {
  Report(PageAction::_continue);
  HideView(ExitReason::Color, true);
}

void View::OnRestartClick() {
  ConfirmAndErase("Sure to Restart?", "Restart", PageAction::restart, ExitReason::Restart);
}

void View::OnDeleteClick() {
  ConfirmAndErase("Sure to Delete?", "Delete", PageAction::delete_, ExitReason::Delete);
}

void View::ConfirmAndErase(const char* question, const char* answer, PageAction action, ExitReason reason) {
  // The answer comes after this method has returned, so action and reason are copied.
  const auto onAnswer = [=, this](bool confirmed) {
    if (!confirmed) return;
    Report(action);
    // The record must go before HideView, whose event starts the new load for a restart. That load
    // would otherwise find the old record.
    PJigsawUtil::DeleteRecordData(levelName);
    // Delete closes with the animation, Restart without it.
    HideView(reason, reason != ExitReason::Restart);
  };
  Panel_CommonDownPopView::ShowView(
      {.title = question, .okBtnStr = answer, .noBtnStr = "Cancel", .action = Bind(this, onAnswer)});
}

}  // namespace hueloom
