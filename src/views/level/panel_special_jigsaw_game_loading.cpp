/*
 * Shows the progress of a load and decides when the loading view may leave. The load events only
 * move a target, and OnUpdate lets the visible bar follow it and exits once the bar is full and
 * the finish data is there. Beside that, a timed routine offers a way back when the load is slow.
 * Going back and a failed load exit at once, without finish data. The subscriptions last from one
 * show to the end of its hide.
 */
#include "views/level/panel_special_jigsaw_game_loading.h"

#include <fmt/format.h>

#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "jigsaw/pjigsaw_game_controller.h"
#include "net/pictures/agents/cache_extension.h"
#include "telemetry/statistics_helper_new.h"
#include "views/common/panel_common_tip_view.h"

namespace hueloom {
namespace {

using View = Panel_SpecialJigsawGameLoading;
using ExitReason = JigsawGameLoadingViewExitReason;
using LoadAction = StatisticsHelper_New::Action_Load_Puzzle;

// At most one full bar a second, so even an instant load keeps the view up for about a second.
constexpr float kBarsPerSecond = 1;
// Building the board reports nothing, so the files do not get all of the bar.
constexpr float kShareOfFiles = 0.9f;

}  // namespace

void View::OnInitEnd() {
  btn_back->onClick.Add(this, &View::OnBackBtnClick);
}

void View::OnBeforeShow(const UIWindowContextData&) {
  Reset();
  PJigsawResponse::Jigsaw::onPJigsawInitProcess.Add(this, &View::OnInitProcess);
  PJigsawResponse::Jigsaw::onPJigsawInitPreFinish.Add(this, &View::OnInitPreFinish);
  PJigsawResponse::Jigsaw::onPJigsawInitFinish.Add(this, &View::OnInitFinish);
}

void View::OnAfterHide(const UIWindowContextData&) {
  PJigsawResponse::Jigsaw::onPJigsawInitProcess.Remove(this);
  PJigsawResponse::Jigsaw::onPJigsawInitPreFinish.Remove(this);
  PJigsawResponse::Jigsaw::onPJigsawInitFinish.Remove(this);
  Reset();
}

// Runs before each show and after each hide. The second run also gives up this view's share in the
// board's runtime data.
void View::Reset() {
  SetPicName("", nullptr);
  finishdata = nullptr;
  m_isProgressStart = false;
  m_tragetProgress = m_currentProgress = 0;
  SetPercentText(0);
  ResetNetWorkCheck();
}

void View::SetPicName(const std::string& levelName, SpecialJigsawGameCustomData::Ptr origin) {
  picName = levelName;
  customData = std::move(origin);
  const auto show = [this](Texture2D* texture, const PictureLoadContextInfo&) { ShowPicture(texture); };
  // The old picture goes first, so an empty name, as Reset passes it, just clears the image.
  ReleasePic();
  if (!picName.empty())
    CacheExtension::LoadPicture(image, picName, PicTextureType::NoPaint_Low, Bind(this, show));
}

void View::ShowPicture(Texture2D* texture) {
  CacheExtension::SetTexture(image, texture);
  image->SetEnabled(texture != nullptr);
}

void View::StartProgress() {
  m_isProgressStart = true;
  AskWhileRunning();
  // A load that reports its start again gets a fresh wait instead of a second routine beside the
  // first.
  m_slowLoadWatch.Stop();
  m_slowLoadWatch = StartRoutine(WatchSlowLoad());
}

void View::SetTragetProgress(float progress) {
  m_tragetProgress = Clamp01(progress);
  AskWhileRunning();
}

void View::OnInitProcess(const PJigsawInitProcessArgs& args) {
  if (args.isOnStart) {
    StartProgress();
    m_netLoadStartTime = Time::realtimeSinceStartup();
    JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLoadingStart.Raise({});
    StatisticsHelper_New::Send_Load_Puzzle(LoadAction::load_puzzle, picName);
  }
  switch (args.phase) {
    using enum PJigsawInitProcessArgs::Phase;
    case LoadingData:
      // Files half loaded give a target of 0.45, all of them 0.9. The rest comes with
      // OnInitFinish.
      SetTragetProgress(args.progress * kShareOfFiles);
      break;
    case ProcessingData:
      // The wait is no longer for the files, so the tip goes, and with it the back button: a load
      // cannot be cancelled from here on.
      ResetNetWorkCheck();
      break;
    case LoadDataFailed:
    case ProcessDataFailed:
      // The general message is shown only if the check for a missing network has not shown its
      // own.
      if (!Panel_CommonTipView::CheckToShowNoNetWorkTip())
        Panel_CommonTipView::ShowView("something wrong!", 2);
      Exit(ExitReason::LoadingFailed);
      break;
  }
}

void View::OnInitPreFinish(const PJigsawInitPreFinishArgs& args) {
  // This lets the play view open while the loading view stays. The member finishdata is left
  // alone, so OnUpdate cannot exit yet.
  const SpecialJigsawGameLoadFinishData built{args.picNameID, args.runtimeData, customData};
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLoadingFinish.Raise(
      {std::make_shared<SpecialJigsawGameLoadFinishData>(built)});
}

void View::OnInitFinish(const PJigsawInitFinishArgs& args) {
  finishdata = std::make_shared<SpecialJigsawGameLoadFinishData>(
      SpecialJigsawGameLoadFinishData{args.picNameID, args.runtimeData, customData});
  SetTragetProgress(1);
  const double milliseconds = (Time::realtimeSinceStartup() - m_netLoadStartTime) * 1000;
  StatisticsHelper_New::Send_Load_Puzzle(LoadAction::load_puzzle_success, picName,
                                         static_cast<float>(milliseconds));
}

void View::OnUpdate() {
  if (m_isProgressStart && m_currentProgress < m_tragetProgress) {
    // The step never passes the target, so a target of 1 is reached exactly and the test below
    // holds.
    m_currentProgress = MoveTowards(m_currentProgress, m_tragetProgress, Time::deltaTime() * kBarsPerSecond);
    SetPercentText(m_currentProgress);
  }
  if (finishdata && m_currentProgress >= 1) Exit(ExitReason::LoadingFinish, finishdata);
  AskWhileRunning();
}

void View::AskWhileRunning() const {
  // These are the two conditions of OnUpdate. Whatever changes the target has to come through
  // here, so that another frame is asked for while the bar still has to move.
  if ((m_isProgressStart && m_currentProgress < m_tragetProgress) || (finishdata && m_currentProgress >= 1)) {
    Frames::Next();
  }
}

void View::SetPercentText(float progress) {
  // On a panel 600 wide, a progress of 0.45 gives a bar of 270 and the text "0.45", a fraction and
  // not a percentage.
  progressBar->SetSizeWithCurrentAnchors(kHorizontal, progressPanel->size().x * progress);
  lb_percent->SetText(fmt::format("{:.2f}", progress));
}

// The back button appears after 5 seconds and the network tip after 8, unless ResetNetWorkCheck
// stops the routine before.
Routine View::WatchSlowLoad() {
  co_await Seconds(5);
  btn_back->sceneObject()->SetActive(true);
  co_await Seconds(3);
  lb_networkTip->SetActive(true);
}

void View::ResetNetWorkCheck() {
  m_slowLoadWatch.Stop();
  btn_back->sceneObject()->SetActive(false);
  lb_networkTip->SetActive(false);
}

void View::OnBackBtnClick() {
  // The load is stopped before the exit is announced, so listeners do not meet one that is still
  // running.
  PJigsawGameController::Instance()->StopLoading();
  Exit(ExitReason::ClickBack);
}

void View::Exit(ExitReason reason, SpecialJigsawGameLoadFinishData::Ptr finishData) {
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLoadingViewExit.Raise({reason, std::move(finishData)});
  Hide();
}

}  // namespace hueloom
