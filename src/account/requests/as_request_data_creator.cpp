/*
 * Turns local progress into the JSON parts that ASRequest_UpdateData sends. The base object
 * identifies the player and the app, and each part is a snapshot taken at the time of the call. A
 * null part means nothing to upload: the request's isEmpty and Send test for null and do not look
 * inside a list.
 */
#include "account/requests/as_request_data_creator.h"

#include "account/login/player_login_proxy.h"
#include "account/requests/as_data.h"
#include "account/requests/as_util.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "formats/account_wire.h"
#include "framework/util/game_util.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_player_data_proxy.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "rewards/wands/prop_types.h"

namespace hueloom {
namespace {

// An empty array is not null, so without this step a list of no pictures would pass for data and
// be sent.
Json UnlessEmpty(JsonArray list) {
  return list.empty() ? Json() : Json(std::move(list));
}

}  // namespace

JsonObject ASRequestDataCreator::CreateBaseRequestData() {
  const std::shared_ptr<PlayerLoginData> login = PJigsawDataHelper::GetLoginData();
  if (!login) return {};
  return {{"uuid", login->uuid},
          {"fpid", SDKManager::Instance()->GetFPID()},
          {"appid", ASDefine::app_id},
          {"request_time", GameUtil::GetCurrentTimestamp()},
          {"app_version", SDKManager::Instance()->GetAppVersion()}};
}

Json ASRequestDataCreator::CreatePicData(const DataHelper::MyPictures& pictures) {
  JsonArray list;
  for (const auto& picture : pictures) {
    const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(picture->picNameID);
    // Progress comes from the list entry, but the pieces and their cut come from the separately
    // stored record. A picture without a record still goes up, with an empty cut and empty
    // record_data. The data field is JSON text inside the JSON, not a nested object.
    list.push_back(JsonObject{
        {"pic_id", picture->picNameID},
        {"data", ToJsonText(ASData_Pic_Data{picture->jigsawProgress, picture->isFinished, picture->timestamp,
                                            record ? record->cut : std::string()})},
        {"record_data", record ? ASUtil::PicProgressRecordToStr(record->finishedTiles) : ""},
        {"compare_type", static_cast<int>(ASDataCompareType::None)},
        {"compare_value", 0}});
  }
  return UnlessEmpty(std::move(list));
}

Json ASRequestDataCreator::CreateAchievementData(const DataHelper::AchievementRecords& records) {
  JsonArray list;
  for (const auto& record : records) {
    // Where pictures send None and 0, an achievement carries a comparison type and value worked
    // out from its own record.
    list.push_back(JsonObject{{"id", std::to_string(record->id)},
                              {"data", ToJsonText(*record)},
                              {"compare_type", DataHelper::GetAchievementCompareType_ASD(record.get())},
                              {"compare_value", DataHelper::GetAchievementValue_ASD(record.get())}});
  }
  return UnlessEmpty(std::move(list));
}

Json ASRequestDataCreator::CreateUserInfoData() {
  const std::optional<DateTime> registered = GlobalData::TryGetRegisterDateTime();
  // Without a registration date the whole part is null, so the counts are not uploaded either.
  if (!registered) return {};
  const PJigsawPlayerDataProxy& player = *PJigsawDataManager::Instance()->playerDataProxy();
  const UserPropertyInfo counts = player.GetUserPropertyInfo().value_or(UserPropertyInfo());
  return ToJsonValue(ASData_UserInfo{GameUtil::GetTimestampFromDateTime(*registered),
                                     GlobalData::activeDayCount(), counts.convertCount_total,
                                     counts.useWandCount_total, player.launchSecond_total});
}

Json ASRequestDataCreator::CreateInventoryData() {
  const PropInfo wands = DataHelper::GetPropInfo(PropType::Wand);
  // The time must travel with the count: SyncInventory takes the cloud's count only when its time
  // is later than the local one.
  const JsonObject hint{{"count", wands.count}, {"last_time", GameUtil::GetTimestampFromDateTime(wands.dt)}};
  return JsonObject{{"hint", hint}};
}

}  // namespace hueloom
