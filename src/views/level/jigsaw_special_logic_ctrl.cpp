/*
 * Turns what happens in a puzzle's windows into the next window and into calls that start or end
 * the board. The handlers are free functions added in OnInit, and the picture's name and
 * customData travel in the event arguments. A click leads to the detail sheet or straight to
 * loading, a built board to the play view, and the play view's exit to the finish view or the main
 * view. Sharing and saving are called directly and end in the same counting.
 */
#include "views/level/jigsaw_special_logic_ctrl.h"

#include "account/export/pic_saver.h"
#include "account/game_helper.h"
#include "app/events/game_response.h"
#include "app/events/ui_response.h"
#include "app/startup/game_system.h"
#include "framework/sound/game_sound_help.h"
#include "framework/window/ui_manager.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "jigsaw/pjigsaw_game_controller.h"
#include "net/catalogue/pic_data.h"
#include "rewards/ads/ui_ad_logic_ctrl.h"
#include "telemetry/statistics_helper_new.h"
#include "views/common/panel_loading_mask.h"
#include "views/guide/new_user_guide_manager.h"
#include "views/level/panel_special_jigsaw_detail_view.h"
#include "views/level/panel_special_jigsaw_finish_view.h"
#include "views/level/panel_special_jigsaw_game_loading.h"
#include "views/main/panel_game_main_view.h"
#include "views/play/panel_special_jigsaw_game_view.h"
#include "views/popups/check_to_show_pop_window_ctrl.h"

namespace hueloom {
namespace {

using Origin = SpecialJigsawGameCustomData::Ptr;
using Funnel = StatisticsHelper_New::ImageFunnel;
using Step = StatisticsImageOperateType;

void EnterJigsawLoading(const std::string& levelName, const Origin& customData) {
  auto* const loading = UIManager::Instance()->ShowWindow<Panel_SpecialJigsawGameLoading>();
  // Set after ShowWindow, because the loading view clears its name in OnBeforeShow, and before
  // StartJigsaw, because that view reports the load under this name.
  if (loading) loading->SetPicName(levelName, customData);
  PJigsawGameController::Instance()->StartJigsaw(levelName, true);
}

void BackToMainView() {
  UIManager::Instance()->ShowWindow<Panel_GameMainView>();
}

void CheckPopWindow() {
  CheckToShowPopWindowCtrl::Instance()->CheckToShowCommentWindow();
}

void OnLevelClick(const SpecialJigsawGameLevelClickArgs& args) {
  const std::string picture = args.picData ? args.picData->GetPicNameID() : "";
  // A click without picData, or with an empty name, ends here before anything is counted or
  // opened.
  if (picture.empty()) return;
  Funnel::CheckSendImageFunnle(Step::click, picture, args.customData.get());
  UIAdLogicCtrl::Instance()->adPicName = picture;
  if (DataHelper::IsPictureHasPainted(picture, true)) {
    Panel_SpecialJigsawDetailView::ShowView(picture, args.customData);
  } else {
    EnterJigsawLoading(picture, args.customData);
  }
}

void OnLoadingFinish(const SpecialJigsawGameLoadingFinishArgs& args) {
  // Without finish data neither window changes, so the main view stays up.
  if (!args.finishData) return;
  Panel_SpecialJigsawGameView::ShowView(args.finishData);
  UIManager::Instance()->HideWindow<Panel_GameMainView>();
}

void OnGameViewExit(const SpecialJigsawGameViewExitArgs& args) {
  NewUserGuideManager::Instance()->SetFinishSpecialJigsawGuide();
  PJigsawGameController::Instance()->ExitJigsaw();
  // After a success the main view is not shown here. It comes back when the finish view starts to
  // leave, and the check for pop-ups waits until that view has gone.
  if (args.exitReason == JigsawGameViewExitReason::Success) {
    GameSoundHelp::StopBgm(true);
    Panel_SpecialJigsawFinishView::ShowView(args.levelName, args.customData);
  } else {
    BackToMainView();
    CheckPopWindow();
  }
}

void OnAfterFinishViewExit() {
  // For a solved puzzle OnGameViewExit has already made this call, so ExitJigsaw must bear being
  // called twice.
  PJigsawGameController::Instance()->ExitJigsaw();
  CheckPopWindow();
}

void OnDetailViewExit(const SpecialJigsawDetailViewExitArgs& args) {
  using enum SpecialJigsawDetailViewExitArgs::SpecialJigsawDetailViewExitReason;
  // Color continues from the record, while for Restart the sheet has erased it before raising the
  // event, so both load in the same way. ClickExit and Delete open nothing.
  if (args.exitReason == Restart || args.exitReason == Color)
    EnterJigsawLoading(args.levelName, args.customData);
}

void CountConversion(const std::string& picName, const Origin& customData, Action_LiquidityPicRecord action,
                     Step step) {
  PJigsawDataHelper::AddOne_UserPropertyInfo_ConvertCount();
  StatisticsHelper_New::Liquidity::CheckPictureAction(action, picName);
  Funnel::CheckSendImageFunnle(step, picName, customData.get());
}

}  // namespace

void JigsawSpecialLogicCtrl::OnInit() {
  using namespace JigsawUIBridge::SpecialJigsaw;
  onSpecialJigsawGameLevelClick.Add(&OnLevelClick);
  onSpecialJigsawGameLoadingFinish.Add(&OnLoadingFinish);
  onSpecialJigsawGameViewExit.Add(&OnGameViewExit);
  // The main view has to be back before the finish view's exit animation, which flies the picture
  // to its cell in the list.
  onBeforeSpecialJigsawFinishViewExit.Add(&BackToMainView);
  onAfterSpecialJigsawFinishViewExit.Add(&OnAfterFinishViewExit);
  onSpecialJigsawDetailViewExit.Add(&OnDetailViewExit);
  UIResponse::onApplicationQuitBtnClick.Add([] { GameSystem::Instance()->QuitGame(); });
}

void JigsawSpecialLogicCtrl::SharePhoto(const std::string& picName, const Origin& customData) {
  Panel_LoadingMask::ShowView(false, true, 1, 1, 0.6f, false, "");
  // The callback ignores its result, so the mask also comes down after a share that failed.
  GameHelper::SharePicToSocial(picName, [](bool) { Panel_LoadingMask::HideView(); });
  GameResponse::Common::onSharePic.Raise({picName});
  CountConversion(picName, customData, Action_LiquidityPicRecord::share, Step::share);
}

void JigsawSpecialLogicCtrl::SavePicture(const std::string& picName, const Origin& customData) {
  PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaper(picName, false);
  GameResponse::Common::onSavePic.Raise({picName});
  CountConversion(picName, customData, Action_LiquidityPicRecord::save, Step::save);
}

}  // namespace hueloom
