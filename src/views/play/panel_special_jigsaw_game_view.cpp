/*
 * Runs one visit to a puzzle, from ShowView until the exit event. OnBeforeShow takes the puzzle,
 * registers the handlers, starts the record and sets up the panels and the strip; the end of the
 * loading view then opens either the new player's guide or the zoom that brings up the strip.
 * During play, board events update the record, the strip and the progress bar, while the wand
 * sends sparks that complete pieces. Leaving goes through HideView, whose reason OnAfterHide
 * passes on in the exit event after the visit's state has been cleared.
 */
#include "views/play/panel_special_jigsaw_game_view.h"

#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "app/state/global_data.h"
#include "engine/core/log.h"
#include "framework/window/ui_helper.h"
#include "framework/window/ui_manager.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "jigsaw/pjigsaw_setting.h"
#include "rewards/ads/ui_ad_logic_ctrl.h"
#include "rewards/free_wands/free_wands_window.h"
#include "rewards/offer/pop_reward_tip.h"
#include "rewards/wands/prop_types.h"
#include "telemetry/statistics_helper_new.h"
#include "views/common/panel_top_mask_window.h"
#include "views/guide/hide_number_guide_comp.h"
#include "views/guide/new_user_guide_manager.h"
#include "views/guide/user_guide_comp.h"
#include "views/play/game_view_magic_prop_comp.h"
#include "views/play/game_view_progress_comp.h"
#include "views/play/special_jigsaw_game_view_record.h"
#include "views/popups/pop_ui_task_mananger.h"
#include "views/settings/panel_simple_setting_view.h"
#include "views/settings/simple_setting_item.h"
#include "views/settings/ui_config_helper.h"
#include "views/strip/special_darg_scoll_ctrl.h"

namespace hueloom {
namespace {

using View = Panel_SpecialJigsawGameView;
using Stats = StatisticsHelper_New;
using SettingType = SettingValueChangedArgs::SettingType;

constexpr float kGuideZoom = 2.3f;
constexpr float kOpeningZoom = 4;

PJigsawController& Board() {
  return *PJigsawController::Instance();
}

void ReadLongPressSwitch() {
  PJigsawSetting::AllowLongPress = UIConfigHelper::GetLongPressSwitch();
}

// The wand is granted in the callback, and only if the video was a success. The click is counted
// whether or not an ad was available.
void OnWandOfferClick() {
  UIAdLogicCtrl& ads = *UIAdLogicCtrl::Instance();
  if (ads.CheckAdStatus(true, true) != UICustomAdType::none) {
    const auto grant = [](bool success, UICustomAdType) {
      if (success) DataHelper::AddPropCount(PropType::Wand, 1, PropChangedReason::PopReward, true, false);
    };
    ads.TryToWatchVideo("popReward", true, true, Stats::Scenes_ShowAd::pop_up_wand, nullptr, grant);
  } else {
    UIHelper::ShowTipsFormat("No Ads Available Now.", "Please try again later.");
  }
  Stats::Send_Wand_Popup(Stats::Action_Wand_Popup::Click);
}

}  // namespace

void View::ShowView(SpecialJigsawGameLoadFinishData::Ptr loadFinishData) {
  const SpecialJigsawGameViewData data{std::move(loadFinishData)};
  UIManager::Instance()->ShowWindow<View>(UIWindowContextData().Add("data", data));
}

void View::HideView(JigsawGameViewExitReason exitReason) {
  // The instance is fetched without creating one, so a call made when there is no window manager
  // does nothing.
  UIManager* const windows = UIManager::InstanceNotAutoCreate();
  if (windows) windows->HideWindow(this, true, UIWindowContextData().Add("exitReason", exitReason));
}

RectTransform* View::GetWandRect() const {
  return magicPropComp->rectTransform();
}

void View::UpdateProgress(float progress) {
  progressComp->SetProgress(progress);
}

void View::HideGuide() {
  userGuideComp->Hide(false);
}

int View::GetMagicNum() {
  return DataHelper::GetPropCount_Show(PropType::Wand);
}

void View::UseMagicNum(int change) {
  DataHelper::AddPropCount(PropType::Wand, change, PropChangedReason::Use, true, false);
}

void View::OnInitEnd() {
  prt->Init(&OnWandOfferClick);
  progressComp->Init();
  userGuideComp->Init();
  hideNumberGuide->Init();
  btn_back->onClick.Add(this, &View::OnBackBtnClick);
  btn_Setting->onClick.Add(this, &View::OnSettingBtnClick);
  showNumberItem->Init();
  showNumberItem->onClickHandle = WhenUnlocked(Bind(this, &View::OnShowNumberItemClick));
  magicPropComp->Init();
  magicPropComp->clickHandle = Bind(this, &View::OnMagicBtnClick);
}

void View::OnBeforeShow(const UIWindowContextData& showData) {
  viewData = showData.Get<SpecialJigsawGameViewData>("data");
  // Checked before anything is registered, so a refused show leaves no handlers behind and the
  // code below can rely on puzzle().
  if (!viewData.loadFinishData) throw std::invalid_argument("The play view was shown without a puzzle");
  RegisterEvents();

  // Decided before the record begins, which is told whether this visit is a guided one.
  m_NeedShowGuide = NewUserGuideManager::Instance()->CanShowNewUserGuideUI(puzzle().picNameID);
  is_pre_complete = false;
  gameViewRecord->OnJigsawGameBegin(puzzle().picNameID, m_NeedShowGuide, puzzle().runtimeData,
                                    puzzle().customData);
  UpdateProgress(gameViewRecord->GetGameProgress());
  ApplySettings();
  // Sets the bottom panel's height, which HideBottomPanel below uses as its travel. With the old
  // height the panel could stop short of its hidden place.
  AdjustBottomPanel();
  RefreshMagicNum();

  m_panels.ShowTopPanel(false);
  isStripAlwaysShown() ? m_panels.ShowBottomPanel(false) : m_panels.HideBottomPanel(false);
  HideGuide();
  SetDargScrollItems();
  prt->OnBeforeShow();
}

void View::RegisterEvents() {
  // The handlers are registered under an object that belongs to this visit and not under the
  // window. OnAfterHide resets it, so a window that is shown again starts with a fresh owner.
  const Object* const visit = &m_visit.emplace();
  const auto listen = [&](auto& event, auto handler) { event.Add(visit, Bind(this, handler)); };
  listen(GameResponse::Data::onShowProxyChanged, &View::RefreshMagicNum);
  listen(UIBridge::onSettingValueChanged, &View::OnSettingValueChanged);
  listen(GameResponse::Common::onRefreshNetGlobalConfig, &ReadLongPressSwitch);
  listen(PJigsawResponse::Jigsaw::onChunkCompleted, &View::OnChunkCompleted);
  listen(PJigsawResponse::Jigsaw::onPJigsawPreCompleted, &View::OnPJigsawPreCompleted);
  listen(PJigsawResponse::Jigsaw::onPJigsawCompleted, &View::OnPJigsawCompleted);
  listen(PJigsawResponse::Jigsaw::onNeedShowOrHideChunkList, &View::OnNeedShowOrHideChunkList);
  listen(PJigsawResponse::Jigsaw::onChunkLongPress, &View::OnChunkLongPress);
  listen(JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLoadingViewExit, &View::OnLoadingViewExit);
  listen(GameResponse::Data::onPopRewardCheckerCall,
         [this](const PopRewardCheckerCallArgs& args) { prt->Show(args.endingTime); });
}

void View::ApplySettings() {
  m_GameSettingStatus_ShowNumber = UIConfigHelper::GetShowNumberSwitch();
  Board().SetChunkNumberShowEnable(m_GameSettingStatus_ShowNumber);
  showNumberItem->SetStatus(m_GameSettingStatus_ShowNumber);
  ReadLongPressSwitch();
  hidePuzzleType = ServerConfigHelper::GetGameViewHidePuzzleType();
  // Zooming on a click is allowed only where the strip comes and goes with the zoom.
  PJigsawSetting::AllowAutoScaleOnClick = !isStripAlwaysShown();
}

void View::AdjustBottomPanel() {
  // The panel is as high as its content and the progress bar together: content of 200 and a bar of
  // 16 make 216. Listeners are told only after the new size is in place.
  const float height = rect_bottomContent->size().y + progressComp->rectTransform()->size().y;
  m_panels.rect_bottomPanel->SetSizeWithCurrentAnchors(kVertical, height);
  UIBridge::onGameViewBottmPanelHeightChanged.Raise({});
}

void View::SetDargScrollItems() {
  std::vector<SpecialDragItemData> items;
  for (const RuntimeChunkInfo& piece : puzzle().runtimeData->RemainChunks()) items.push_back({piece});
  // The strip gets only the pieces that are not yet placed, so a resumed puzzle starts with what
  // is left of it.
  dragScrollView->SetItems(items, isStripAlwaysShown());
  if (isStripAlwaysShown()) dragScrollView->ScrollToStart();
}

void View::OnAfterShow(const UIWindowContextData&) {
  PopUITaskMananger::Instance()->SetActive(PopWindowScene::Paint, true);
  UIBridge::onGameViewShow.Raise({});
}

// A piece that is still in the player's hand must not be placed after the visit has been reported.
void View::OnBeforeHide(const UIWindowContextData&) {
  dragScrollView->ReleaseCurrentDargItem();
}

void View::OnAfterHide(const UIWindowContextData& hideData) {
  // The visit's owner goes first, before the guide is hidden and the strip emptied, so these steps
  // run with the visit already over.
  m_visit.reset();
  hideNumberGuide->Hide(false);  // A last piece that was already in hand can end the puzzle under it.
  dragScrollView->ClearAllItems();
  PopUITaskMananger::Instance()->SetActive(PopWindowScene::Paint, false);

  const auto reason =
      hideData.Get<JigsawGameViewExitReason>("exitReason", JigsawGameViewExitReason::ClickExit);
  // Takes the puzzle out of the window before the event is raised, while the local pointer keeps
  // it alive for the arguments. A handler may then show the next puzzle without this method
  // clearing it afterwards.
  const auto played = std::exchange(viewData.loadFinishData, nullptr);
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameViewExit.Raise(
      {reason, played->picNameID, played->customData});
}

void View::OnBackBtnClick() {
  // Back is ignored while the view is busy, while the new player's guide is due or when either
  // guide objects, so a guide cannot be left halfway by this button.
  if (isBusy() || m_NeedShowGuide || !userGuideComp->CanHideGameView() || !hideNumberGuide->CanHideGameView())
    return;
  // Reports an unfinished end. A completed puzzle is reported with true in OnPJigsawPreCompleted
  // instead.
  gameViewRecord->OnFindGameEnd(false);
  HideView(JigsawGameViewExitReason::ClickExit);
}

void View::OnSettingBtnClick() {
  if (!isBusy()) Panel_SimpleSettingView::ShowView(btn_Setting->rectTransform()->worldCenter());
}

void View::OnShowNumberItemClick() {
  const bool on = m_GameSettingStatus_ShowNumber = !m_GameSettingStatus_ShowNumber;
  showNumberItem->SetStatus(on);
  UIConfigHelper::SetShowNumberSwitch(on);
  // The board is not called here: OnSettingValueChanged hears this event and passes the switch on
  // to it.
  UIBridge::onSettingValueChanged.Raise({SettingType::showNumber, on});
  Panel_SimpleSettingView::SendStatisticsEvent_Tag(Stats::Object_Page_Setting::show_numbers, on);
}

void View::OnSettingValueChanged(const SettingValueChangedArgs& args) {
  if (args.settingType == SettingType::showNumber) Board().SetChunkNumberShowEnable(args.switchStatus);
  if (args.settingType == SettingType::longPress) PJigsawSetting::AllowLongPress = args.switchStatus;
}

void View::RefreshMagicNum() {
  magicPropComp->SetNumTxt(GetMagicNum());
}

void View::OnMagicBtnClick() {
  if (isBusy()) return;
  if (GetMagicNum() <= 0) {
    FreeWandsWindow::OpenFrom(StoreOpenSource::Game);
  } else if (UseMagic()) {
    PJigsawDataHelper::AddOne_UserPropertyInfo_UseWandCount();
    UseMagicNum(-1);
  }
}

bool View::UseMagic() {
  // The order matters: the piece in hand is let go, the strip is stopped and the sparks of an
  // earlier use are landed before the ids are picked. Picking first could choose a piece that one
  // of these steps is about to place.
  dragScrollView->ReleaseCurrentDargItem();
  dragScrollView->StopScrollRectMove();
  magicPropComp->StopAni();
  std::vector<int> ids = dragScrollView->GetMagicItemIds();
  if (ids.empty()) return false;
  StartRoutine(PlayMagicAni(std::move(ids)));
  return true;
}

// Waits until at least a second has passed and the board has reported its reset, whichever comes
// later. PlayAni reads the slots' screen positions when it is called, so starting while the board
// still scales would send the sparks to the wrong places. The ids are taken by value because they
// must survive these waits.
Routine View::PlayMagicAni(std::vector<int> ids) {
  Log::Warning("start migic");
  Panel_TopMaskWindow::OpenTopMask(false);
  magicPropComp->SetEircleEfectActive(true, false);
  // Shared with the tween's callback, which may run after this routine has ended and must not
  // write into its frame.
  const auto boardIsReset = std::make_shared<bool>(false);
  Board().PlayHintResetScaleTween([boardIsReset] { *boardIsReset = true; });

  co_await Seconds(1);
  while (!*boardIsReset) co_await NextFrame{};
  // The mask opened above stays up until the last spark has landed, and this callback is what
  // closes it.
  magicPropComp->PlayAni(ids, Bind(this, [this] {
                           Log::Warning("complete all migic");
                           magicPropComp->SetEircleEfectActive(false, true);
                           Panel_TopMaskWindow::CloseTopMask();
                         }));
}

void View::OnChunkCompleted(const ChunkCompletedArgs& args) {
  // Recorded first, because the progress shown below is read back from the record.
  gameViewRecord->OnTileCompleted();
  dragScrollView->TryToRemoveItemById(args.chunkID, true);
  UpdateProgress(gameViewRecord->GetGameProgress());
}

void View::OnNeedShowOrHideChunkList(const NeedShowOrHideChunkListArgs& args) {
  // The board's requests are ignored while the guide zooms in, since the guide raises the strip
  // itself, and where the strip never leaves.
  if (m_ShowChunkListWithGuide || isStripAlwaysShown() || isBusy()) return;
  if (!args.show) return m_panels.HideBottomPanel(true);
  // The strip is moved to its piece without animation before the panel rises, so it comes into
  // view already in place.
  dragScrollView->MoveToItem(Board().GetCurrentViewBestNearestChunkID(), false);
  m_panels.ShowBottomPanel(true);
}

void View::OnChunkLongPress(const ChunkLongPressArgs& args) {
  // A placed piece is no longer in the strip, and a hidden or moving strip could not show the
  // player where the piece lies.
  if (args.isCompleted || GetBottomIsHideOrInAnimation()) return;
  dragScrollView->MoveToItem(args.chunkID, true);
  const SpecialDragListItem* const cell = dragScrollView->GetItemById(args.chunkID);
  // Reports -1 when the strip has no cell for the piece.
  Stats::Send_Act_Long_Press(puzzle().picNameID, cell ? cell->GetShowNum() : -1);
}

void View::OnPJigsawPreCompleted() {
  is_pre_complete = true;
  HideGuide();
  gameViewRecord->OnFindGameEnd(true);
}

void View::OnPJigsawCompleted() {
  is_pre_complete = false;
  HideView(JigsawGameViewExitReason::Success);
}

void View::OnLoadingViewExit(const SpecialJigsawGameLoadingViewExitArgs& args) {
  if (args.exitReason != JigsawGameLoadingViewExitReason::LoadingFinish) return;
  // Its last piece was placed in an earlier launch that ended before the finish: it finishes now.
  if (puzzle().runtimeData->RemainChunksCount() == 0) return Board().CheckFinishAll();
  // Only one of the two openings runs: the guide has its own zoom and raises the strip itself.
  m_NeedShowGuide ? CheckToShowGuide() : CheckToAutoShowChunkList();
}

// Opens the mask, sets the strip to the guide's piece and zooms in on the board; the end of the
// zoom raises the strip, and the end of that movement calls StartGuideOnStrip, which closes the
// mask. Each step is started by the callback of the one before, so one that never reports back
// would leave the mask up.
void View::CheckToShowGuide() {
  constexpr int kPiece = NewUserGuideManager::NewUserGuide_BlockId;
  Panel_TopMaskWindow::OpenTopMask(false);
  magicPropComp->ShowOrHideTxtPanel(false);
  // Set before the zoom, which makes the board ask for the strip: OnNeedShowOrHideChunkList would
  // otherwise raise it early, without the callback that starts the guide.
  m_ShowChunkListWithGuide = true;
  dragScrollView->MoveToItem(kPiece, false);
  GlobalData::SetOnGuide(true);

  const Action raiseStrip = Bind(this, [this] {
    m_ShowChunkListWithGuide = false;
    m_panels.ShowBottomPanel(true, Bind(this, &View::StartGuideOnStrip));
  });
  // With no label to focus on, a plain zoom must do, or the mask would stay up for good.
  if (!Board().PlayGuideFocusScaleTween(kPiece, raiseStrip, kGuideZoom))
    Board().PlayGuideScaleTween(raiseStrip, kGuideZoom);
}

void View::StartGuideOnStrip() {
  Panel_TopMaskWindow::CloseTopMask();
  const auto onEnd = [this](bool success) {
    m_NeedShowGuide = false;
    magicPropComp->ShowOrHideTxtPanel(true);
    if (!success) return;
    NewUserGuideManager::Instance()->SetFinishSpecialJigsawGuide();
    GlobalData::SetOnGuide(false);
  };
  // Fetched only now, when the strip has finished rising, so the guide gets the cell of a strip
  // that is at rest.
  SpecialDragListItem* const cell =
      dragScrollView->GetItemById(NewUserGuideManager::NewUserGuide_BlockId, true);
  userGuideComp->StartToShowGuide(cell, Bind(this, onEnd));
}

void View::CheckToAutoShowChunkList() {
  // A strip that is always shown needs no zoom to bring it up, so the number guide is considered
  // right away.
  if (isStripAlwaysShown()) return CheckToShowHideNumberGuide();
  // Zooming in makes the board ask for the strip.
  Board().PlayGuideScaleTween(Bind(this, &View::CheckToShowHideNumberGuide), kOpeningZoom);
}

void View::CheckToShowHideNumberGuide() {
  // The player may have left during the opening zoom; the guide would then lie over the next puzzle.
  if (!IsShown() || isBusy() || !hideNumberGuide->CanShowShowNumberGuideUI()) return;
  GlobalData::SetOnGuide(true);
  // The wand's count is hidden for the length of the guide, and onEnd brings it back.
  magicPropComp->ShowOrHideTxtPanel(false);
  const auto onEnd = [this] {
    magicPropComp->ShowOrHideTxtPanel(true);
    GlobalData::SetOnGuide(false);
  };
  // The guide is given the heights of both panels, so they must already have their final size;
  // AdjustBottomPanel saw to the lower one before the view was shown.
  hideNumberGuide->ShowGuide(m_panels.rect_topPanel->size().y, m_panels.rect_bottomPanel->size().y,
                             showNumberItem->rectTransform(), Bind(this, onEnd));
}

}  // namespace hueloom
