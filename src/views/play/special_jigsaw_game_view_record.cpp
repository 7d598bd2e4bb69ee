/*
 * Follows one visit to a puzzle from OnJigsawGameBegin to OnFindGameEnd, summing frame times while
 * the clock runs and sending the funnel events. The picture, its custom data and the board's
 * runtime data are kept from the begin call, so the end must be reported before ResetData drops
 * them.
 */
#include "views/play/special_jigsaw_game_view_record.h"

#include "engine/core/time.h"
#include "jigsaw/board/pjigsaw_runtime_data.h"
#include "telemetry/statistics_helper_new.h"
#include "views/play/panel_special_jigsaw_game_view.h"

namespace hueloom {
namespace {

using Stats = StatisticsHelper_New;
using Funnel = Stats::ImageFunnel;
using Step = StatisticsImageOperateType;
using GuideAction = Stats::Action_Newuser_Guide;

}  // namespace

void SpecialJigsawGameViewRecord::OnJigsawGameBegin(const std::string& picture, bool newUserGuide,
                                                    std::shared_ptr<IPJigsawRuntimeData> runtimeData,
                                                    SpecialJigsawGameCustomData::Ptr origin) {
  // Must come first: it clears the fields that are filled next and leaves the clock paused until
  // EnsumeTime.
  ResetData();
  picName = picture;
  newUseGuidePic = newUserGuide;
  m_runtimeData = std::move(runtimeData);
  customData = std::move(origin);
  EnsumeTime();

  Funnel::CheckSendImageFunnle(Step::enter, picName, customData.get());
  if (newUseGuidePic) Stats::Send_Newuser_Guide(GuideAction::guided_puzzle_enter);
}

void SpecialJigsawGameViewRecord::ResetData() {
  PauseTime();
  isStart = false;
  gameTime = 0;
  picName.clear();
  customData = nullptr;
  m_runtimeData = nullptr;
}

void SpecialJigsawGameViewRecord::Tick() {
  if (!isPauseTime) gameTime += Time::deltaTime();
}

void SpecialJigsawGameViewRecord::OnTileCompleted() {
  // The exchange answers the old flag, so the start event goes out for the first piece and not for
  // later ones.
  if (!std::exchange(isStart, true)) Funnel::CheckSendImageFunnle(Step::start, picName, customData.get());
}

void SpecialJigsawGameViewRecord::OnFindGameEnd(bool complete) {
  // Stops the clock first, so that the events below report the same gameTime.
  PauseTime();
  Stats::Send_Act_Puzzle_End(picName, Panel_SpecialJigsawGameView::m_GameSettingStatus_ShowNumber, gameTime);
  const float totalTime = Funnel::AddPicPiantTime(picName, gameTime);

  if (complete) {
    Funnel::CheckSendImageFunnle_Finish(picName, customData.get(), totalTime);
  } else {
    // Leaving is judged by the board's progress, not by isStart: above 0 counts as unfinished,
    // exactly 0 as quit.
    const float progress = GetGameProgress();
    Funnel::CheckSendImageFunnle(progress > 0 ? Step::unfinish : Step::quit, picName, customData.get(),
                                 progress);
  }
  if (newUseGuidePic) {
    Stats::Send_Newuser_Guide(complete ? GuideAction::guided_puzzle_finish
                                       : GuideAction::guided_puzzle_unfinish);
  }
}

float SpecialJigsawGameViewRecord::GetGameProgress() const {
  // Without runtime data, as after ResetData, the progress is 0.
  return m_runtimeData ? m_runtimeData->CalcJigsawProgress() : 0;
}

}  // namespace hueloom
