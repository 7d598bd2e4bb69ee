// The part of DataHelper that faces the wands and the house videos.

#include "app/data/data_helper.h"
#include "app/startup/data_manager.h"
#include "engine/core/log.h"
#include "rewards/ads/ui_ad_logic_ctrl.h"
#include "rewards/house_video/inner_video_data_proxy.h"
#include "rewards/wands/show_proxy.h"
#include "rewards/wands/user_prop_data_proxy.h"

namespace hueloom {
namespace {

// Can be null, so each function that uses it tests it first and falls back to 0, false, an empty
// PropInfo or doing nothing.
UserPropDataProxy* Props() {
  return UserPropDataProxy::Current();
}

// Asks for the manager without creating it; until it exists, the house video calls answer false or
// null, or do nothing.
InnerVideoDataProxy* HouseVideos() {
  const DataManager* const manager = DataManager::InstanceNotAutoCreate();
  return manager ? manager->innerVideoDataProxy() : nullptr;
}

}  // namespace

int DataHelper::GetPropCount(PropType pt) {
  return Props() ? Props()->GetPropCount(pt) : 0;
}

PropInfo DataHelper::GetPropInfo(PropType pt) {
  return Props() ? Props()->GetPropInfo(pt) : PropInfo{};
}

// False also when there is no proxy, and then nothing has been added.
bool DataHelper::AddPropCount(PropType pt, int count, PropChangedReason reason, bool autoShowRewardWindow,
                              bool saveImmediately) {
  return Props() && Props()->AddPropCount(pt, count, reason, autoShowRewardWindow, saveImmediately);
}

void DataHelper::SetProp_ASD(PropType type, const PropInfo& info) {
  if (Props()) Props()->SetProp_ASD(type, info.count, info.dt);
}

bool DataHelper::HaveFreeWand() {
  return Props() && Props()->HaveFreeWand();
}

int DataHelper::GetAdToWandCount() {
  return Props() ? Props()->GetWatchAdToGetWandCount() : 0;
}

bool DataHelper::CanWatchAdToGetWand() {
  // The bank is checked first, so with a count of 0 the ad controller is not asked at all.
  return GetAdToWandCount() > 0 &&
         UIAdLogicCtrl::Instance()->CheckAdStatus(true, true) != UICustomAdType::none;
}

// The type is ignored: the answer is the wand count on screen, whichever type is passed.
int DataHelper::GetPropCount_Show(PropType) {
  return ShowProxy::Instance()->WandsCount();
}

void DataHelper::AddPropCount_Show(PropType pt, int count) {
  if (pt != PropType::Wand) return Log::Info("!!!!!还没写！！！");
  ShowProxy::Instance()->AddWandsData(count);
}

void DataHelper::SyncShowData() {
  ShowProxy::Instance()->SyncAllData();
}

bool DataHelper::HasReadyInnerVideo() {
  return HouseVideos() && HouseVideos()->HasWaitVideo();
}

std::shared_ptr<VideoInfoData> DataHelper::PopReadyInnerVideoInfo() {
  return HouseVideos() ? HouseVideos()->GetCanPlayVideoInfo(true) : nullptr;
}

// Comes last in the sequence: HasReadyInnerVideo, PopReadyInnerVideoInfo, playback, then this call
// with the name of the video that was watched.
void DataHelper::OnWatchInnerVideoFinish(const std::string& videoName) {
  if (HouseVideos()) HouseVideos()->UpdateWaitVideoListWhenWatchFinish(videoName);
}

}  // namespace hueloom
