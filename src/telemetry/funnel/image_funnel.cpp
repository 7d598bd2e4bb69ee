/*
 * Reports how far players get with a picture and with a gallery category. Puzzle steps enter
 * through the CheckSend functions, which work out scene and status, and pass through
 * CheckToSendImageFunnle, which lets a step of a picture out once by asking the statistics proxy
 * and then recording it there. Category events bypass that check; only their "show" is held back,
 * by a set kept in memory. SendImageFunnel and Send_Act_Category_Funnel build the events and keep
 * no record themselves.
 */
#include <set>

#include "app/startup/data_manager.h"
#include "engine/core/log.h"
#include "telemetry/analytics/analytics_event.h"
#include "telemetry/statistics/statistics_proxy.h"
#include "views/level/special_jigsaw_game_custom_data.h"
#include "views/settings/ui_config_helper.h"

namespace hueloom {
namespace {

using namespace analytics;
using enum StatisticsHelper_New::StatisticsBaseEvent;
using Funnel = StatisticsHelper_New::ImageFunnel;
using Scenes = Funnel::ImageFunnel_Scenes;
using Status = Funnel::ImageFunnel_Status;
using Step = StatisticsImageOperateType;

// Categories whose "show" has been reported since the process started or the set was last cleared.
// It is not saved, unlike the picture steps, which go through the statistics proxy.
std::set<std::string> categoryShownRecord;

StatisticsProxy* Statistics() {
  // Looks the manager up without creating it, so a report made before startup or after teardown
  // finds null. The callers below then treat a step as not yet recorded, skip the recording, and
  // give 0 for painting time.
  const DataManager* manager = DataManager::InstanceNotAutoCreate();
  return manager ? manager->statisticsProxy() : nullptr;
}

Status StatusOf(const PictureUnlockData& unlockData) {
  return unlockData.unlockType == PictureUnlockData::UnlockType::notLock ? Status::nonreward : Status::reward;
}

Scenes ScenesOf(const IPictureWindowAgent* window) {
  // A puzzle opened without a window has no scene; a window of any type but Gallery counts as
  // my_puzzles.
  if (!window) return Scenes::none;
  return window->GetPicViewType() == PicViewType::Gallery ? Scenes::home : Scenes::my_puzzles;
}

// A step of an opened puzzle. Taps and completions in the gallery also count for its category, every time.
void ReportStep(Step step, const std::string& picName, const SpecialJigsawGameCustomData* customData,
                float gameTime, float progress) {
  if (picName.empty()) return;
  const SpecialJigsawGameCustomData origin = customData ? *customData : SpecialJigsawGameCustomData(nullptr);
  const Scenes scenes = ScenesOf(origin.pictureWindow);
  // This comes before the once-only check, so finishing a gallery picture a second time sends a
  // category event again but no second funnel step.
  if (scenes == Scenes::home && (step == Step::click || step == Step::finish)) {
    using enum Funnel::Action_Act_Category_Funnel;
    Funnel::Send_Act_Category_Funnel(step == Step::click ? click_puzzle : finish_puzzle, origin.typeClass,
                                     picName, origin.indexInList);
  }
  Funnel::CheckToSendImageFunnle(step, picName, scenes, StatusOf(origin.unlockData), origin.typeClass,
                                 gameTime, progress);
}

}  // namespace

void Funnel::CheckSendImageFunnle(Step operate, const std::string& picName,
                                  const SpecialJigsawGameCustomData* customData, float progress) {
  // No game time is passed here, so e_number would read zero for a finish;
  // CheckSendImageFunnle_Finish is the entry that carries it.
  ReportStep(operate, picName, customData, 0, progress);
}

void Funnel::CheckSendImageFunnle_Finish(const std::string& picName,
                                         const SpecialJigsawGameCustomData* customData, float gameTime) {
  ReportStep(Step::finish, picName, customData, gameTime, 0);
}

void Funnel::CheckSendImageFunnle_Show(const std::string& picName, Scenes scenes,
                                       const PictureUnlockData& unlockData, const std::string& typeClass) {
  // A list cell has no custom data yet, so scene, unlock data and category come straight from the
  // caller.
  CheckToSendImageFunnle(Step::show, picName, scenes, StatusOf(unlockData), typeClass, 0, 0);
}

void Funnel::CheckToSendImageFunnle(Step operate, const std::string& picName, Scenes scenes, Status status,
                                    const std::string& typeClass, float gameTime, float progress) {
  // The key is picture plus step: a second "show" of one picture stops here, while its first
  // "click" still passes.
  if (picName.empty() || IsPicExistOperation(picName, operate)) return;
  SendImageFunnel(operate, picName, scenes, status, UIConfigHelper::GetShowNumberSwitch(), typeClass,
                  gameTime, progress);
  // Recording must follow the check above; done earlier, it would make each step look already
  // reported.
  AddPicOperation(picName, operate);
}

void Funnel::SendImageFunnel(Step operate, const std::string& picName, Scenes scenes, Status status,
                             bool showNumSetting, const std::string& typeClass, float gameTime,
                             float progress) {
  Send("act_jigsaw_funnel", {
                                {e_action, operate},
                                {e_object, picName},
                                {e_scenes, scenes},
                                {e_status, status},
                                {e_show_number_status, OnOff(showNumSetting)},
                                {e_source, typeClass},
                                {e_progress, FixedText(progress, 2), operate == Step::unfinish},
                                {e_number, FixedText(gameTime), operate == Step::finish},
                            });
}

bool Funnel::IsPicExistOperation(const std::string& picName, Step type) {
  return Statistics() && Statistics()->IsPicExistOperation(picName, type);
}

void Funnel::AddPicOperation(const std::string& picName, Step type) {
  if (Statistics()) Statistics()->AddPicOperation(picName, type);
}

float Funnel::AddPicPiantTime(const std::string& picName, float addTime) {
  return Statistics() ? Statistics()->AddPicPiantTime(picName, addTime) : 0;
}

void Funnel::Send_Act_Category_Funnel(Action_Act_Category_Funnel action, const std::string& galleryName,
                                      const std::string& picName, int index) {
  // A puzzle opened outside a category may bring an empty typeClass, which ends here with a
  // warning and no event.
  if (galleryName.empty()) return Log::Warning("galleryName is null when send act_category_funnel");
  Send("act_category_funnel",
       {{e_action, action}, {e_scenes, galleryName}, {e_object, picName}, {e_source, index, index >= 0}});
}

void Funnel::Send_Act_Category_Funnel_Show(const std::string& galleryName) {
  // The insertion is both test and record: it succeeds only for a name not yet in the set. Testing
  // for an empty name first keeps it out of the set and avoids the warning.
  if (galleryName.empty() || !categoryShownRecord.insert(galleryName).second) return;
  Send_Act_Category_Funnel(Action_Act_Category_Funnel::show_category, galleryName);
}

void Funnel::ClearCategoryShownRecord() {
  // After this, the next show of a category is reported again.
  categoryShownRecord.clear();
}

}  // namespace hueloom
