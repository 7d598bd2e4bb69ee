/*
 * Turns the house clips into an ad source: it mirrors whether one is ready and hands the next to
 * the player window. The window's result comes back here first, to report a watched clip to the
 * data helper or delete the file of one that failed, and then goes on to the caller.
 */
#include "rewards/house_video/inner_ad_manager.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/storage/path_define.h"
#include "engine/storage/files.h"
#include "rewards/house_video/inner_video_data_proxy.h"
#include "rewards/house_video/panel_play_video_view.h"
#include "rewards/house_video/video_downloader.h"

namespace hueloom {

void InnerAdManager::OnInit() {
  UpdateState(DataHelper::HasReadyInnerVideo());
  GameResponse::Data::onInnerVideoReadyDataChanged.Add(
      this, [this](const InnerVideoReadyDataChangedArgs& args) { UpdateState(args.hasVideo); });
}

void InnerAdManager::UpdateState(bool ready) {
  // The new state is stored before the event is raised, so a listener that asks CanWatchVideoAD
  // reads the new value. True after true raises nothing.
  if (std::exchange(lastInnerVideoState, ready) != ready) onInnerVideoStateChanged.Raise(ready);
}

void InnerAdManager::WatchVideoAD(const OnFinish& onfinish, const OnClick& onClickAD,
                                  const OnClick& onClickClose) {
  const std::shared_ptr<VideoInfoData> clip = DataHelper::PopReadyInnerVideoInfo();
  if (!clip || !clip->isExit || !VideoDownloader::IsInnerVideoExist(clip->videoFileName)) {
    return onfinish(false, {});
  }
  const auto onWatched = [onfinish](const std::string& videoName, bool success) {
    if (success) {
      DataHelper::OnWatchInnerVideoFinish(videoName);
    } else {
      // It would not play. Without the file, the next refresh of the list fetches a sound copy.
      RemoveFile(PathDefine::GetInnerVideoPath(videoName, false));
    }
    onfinish(success, videoName);
  };
  Panel_PlayVideoView::ShowView({clip->videoFileName, clip->jumpUrl, onWatched,
                                 std::bind_front(onClickAD, clip->videoFileName),
                                 std::bind_front(onClickClose, clip->videoFileName)});
}

}  // namespace hueloom
