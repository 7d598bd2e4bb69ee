/*
 * Keeps running totals of app time and board time, plus a record for each picture of its reported
 * steps and paint time, and sends user properties based on them and on other game state. Init
 * connects the handlers, Load fills m_SaveData, and the methods that use the record test for it
 * first. Tick adds time according to two flags that the data-load and board events switch. The
 * handlers change the record in memory only; WriteToFile puts it on disk.
 */
#include "telemetry/statistics/statistics_proxy.h"

#include "app/config/server_config_helper.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/startup/game_system.h"
#include "app/state/global_data.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "jigsaw/pjigsaw_response.h"
#include "rewards/wands/prop_types.h"
#include "telemetry/analytics/analytics_event.h"
#include "telemetry/statistics/record_file.h"
#include "views/settings/ui_config_helper.h"

namespace hueloom {
namespace {

using Properties = StatisticsHelper_New::SetProperty;

// The mask keeps the shift within 0 to 63, since shifting by 64 or more is undefined. The enum's
// value is the bit's position in the saved file, so renumbering the enum would change the meaning
// of stored records.
uint64_t BitOf(StatisticsImageOperateType type) {
  return uint64_t{1} << (static_cast<int>(type) & 63);
}

}  // namespace

void StatisticsProxy::Init() {
  GameResponse::Common::onDataInitFinish.Add(this, &StatisticsProxy::OnDataInitFinish);
  GameSystem::Instance()->onApplicationWillQuitCallback.Add(this, &StatisticsProxy::OnWillQuit);
  GameSystem::onApplicationPauseCallback.Add(this, &StatisticsProxy::OnPause);
  // Deleting a picture clears its paint time but keeps its entry and step bits, so steps already
  // recorded stay recorded.
  GameResponse::Data::onDeletePicture.Add(
      this, [this](const DeletePictureArgs& args) { ResetPicPiantTime(args.picNameID); });
  PJigsawResponse::Jigsaw::onPJigsawInitFinish.Add(this, &StatisticsProxy::OnBoardOpened);
  PJigsawResponse::Jigsaw::onPJigsawExit.Add(this, &StatisticsProxy::OnBoardClosed);
  // Shares the handler with the exit event. If both come for one board, the second just sends the
  // total again.
  PJigsawResponse::Jigsaw::onPJigsawCompleted.Add(this, &StatisticsProxy::OnBoardClosed);
}

void StatisticsProxy::Load() {
  m_SaveData = analytics::ReadRecordFile<StatisticsSaveData>(PathDefine::GetStatisticsDataPath());
  // A file that is missing or cannot be read leads to a new record with the current version.
  // Loading counts as done in either case.
  if (!m_SaveData) {
    m_SaveData.emplace();
    SetDataVersion(DefineVersion());
  }
  m_IsDone = true;
}

void StatisticsProxy::WriteToFile() const {
  // Before the load there is no record and nothing is written, so an early call cannot replace the
  // existing file with an empty one.
  if (m_SaveData) analytics::WriteRecordFile(PathDefine::GetStatisticsDataPath(), *m_SaveData);
}

void StatisticsProxy::Tick(float deltaTime) {
  if (!m_SaveData || !GlobalData::isInApp) return;
  // App time starts at the data load, not at the start of the process. Board time is counted in
  // both totals: ten seconds with a board open for four of them add 10 here and 4 below.
  if (m_IsAppLaunch) m_SaveData->basicsData.lanuchSecond_total += deltaTime;
  if (m_IsInPainting) m_SaveData->basicsData.puzzleSecond_total += deltaTime;
}

// Searches the list in order by name. It also answers null before the load, even when asked to
// create. Callers that only read or reset pass false, so that they add no entries.
StatisticsImageData* StatisticsProxy::GetStatisticsImageData(const std::string& picName,
                                                             bool createIfNotExist) {
  if (!m_SaveData || picName.empty()) return nullptr;
  auto& pictures = m_SaveData->imageDatas;
  const auto found = std::ranges::find(pictures, picName, &StatisticsImageData::picName);
  if (found != pictures.end()) return &*found;
  return createIfNotExist ? &pictures.emplace_back(StatisticsImageData{.picName = picName}) : nullptr;
}

bool StatisticsProxy::IsPicExistOperation(const std::string& picName, StatisticsImageOperateType type) {
  const StatisticsImageData* picture = GetStatisticsImageData(picName, false);
  return picture && (picture->operateData & BitOf(type));
}

// Recording the same step again sets a bit that is already set, so repeats are harmless. An empty
// name records nothing.
void StatisticsProxy::AddPicOperation(const std::string& picName, StatisticsImageOperateType type) {
  if (StatisticsImageData* picture = GetStatisticsImageData(picName, true))
    picture->operateData |= BitOf(type);
}

float StatisticsProxy::AddPicPiantTime(const std::string& picName, float addTime) {
  StatisticsImageData* picture = GetStatisticsImageData(picName, true);
  // The sum is stored and returned in one step: 12.5 plus 2 stores and answers 14.5. Without an
  // entry the answer is 0.
  return picture ? picture->paintTime += addTime : 0;
}

void StatisticsProxy::ResetPicPiantTime(const std::string& picName) {
  if (StatisticsImageData* picture = GetStatisticsImageData(picName, false)) picture->paintTime = 0;
}

void StatisticsProxy::CheckToSendLanchTime() const {
  if (m_SaveData) Properties::SendProperty_Total_Session_Time(m_SaveData->basicsData.lanuchSecond_total);
}

void StatisticsProxy::CheckToSendPuzzleTime() const {
  if (m_SaveData) Properties::SendProperty_Total_Puzzle_Time(m_SaveData->basicsData.puzzleSecond_total);
}

void StatisticsProxy::CheckToSendPaletteStatus() {
  using enum Properties::Status_Palette_Default;
  // The palette counts as shown for likePaint alone; any other type is reported as hidden.
  const bool isShown = ServerConfigHelper::GetGameViewHidePuzzleType() == GameViewHidePuzzleType::likePaint;
  Properties::SendProperty_PaletteDefaultStatus(isShown ? unhide : hide);
}

void StatisticsProxy::CheckToSendSettingStatus() {
  Properties::SendProperty_SettingSound(UIConfigHelper::GetSoundSwitch());
  Properties::SendProperty_SettingVibration(UIConfigHelper::GetShakeSwitch());
  Properties::SendProperty_SettingShowNum(UIConfigHelper::GetShowNumberSwitch());
  Properties::SendProperty_SettingLongPress(UIConfigHelper::GetLongPressSwitch());
}

void StatisticsProxy::OnDataInitFinish() {
  // Lets Tick start counting app time.
  m_IsAppLaunch = true;
  Properties::SendProperty_Total_FinishPicCount(DataHelper::GetAllFinishPicCount());
  Properties::SendProperty_PushState(analytics::OnOff(SDKManager::Instance()->GetPushState()));
  Properties::SendProperty_PropWandCount(DataHelper::GetPropCount(PropType::Wand));
  CheckToSendSettingStatus();
}

void StatisticsProxy::OnPause(bool paused) const {
  // The event also announces the return to the foreground, when nothing is sent.
  if (!paused) return;
  CheckToSendLanchTime();
  Properties::SendProperty_AdGetWandLeft(DataHelper::GetAdToWandCount());
}

// Sends the wand count and the settings again, because both can change after OnDataInitFinish
// first reported them.
void StatisticsProxy::OnWillQuit() const {
  CheckToSendLanchTime();
  Properties::SendProperty_PropWandCount(DataHelper::GetPropCount(PropType::Wand));
  Properties::SendProperty_AdGetWandLeft(DataHelper::GetAdToWandCount());
  CheckToSendSettingStatus();
}

void StatisticsProxy::OnBoardOpened() {
  // From here until the board closes, Tick adds to the puzzle time.
  m_IsInPainting = true;
  CheckToSendPaletteStatus();
}

void StatisticsProxy::OnBoardClosed() {
  // Stops the count before the total is sent.
  m_IsInPainting = false;
  CheckToSendPuzzleTime();
}

}  // namespace hueloom
