#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/data/data_proxy.h"

namespace hueloom {

struct VideoInfoData {
  std::string videoFileName;
  std::string jumpUrl;
  bool isExit = false;     // The clip is on disk.
  bool isInstall = false;  // The advertised app is installed.
};

// The house clips: lists them, keeps their files, and rotates those that are ready to play, with the clips
// for apps that the player lacks first. Nothing is saved. Main thread only.
class InnerVideoDataProxy : public DataProxy {
 public:
  void Init() override;
  void Load() override;
  // Replaces the list with the server's, deletes the clips that it drops and fetches those that it adds.
  void UpdateConfig(const std::string& text);

  bool HasWaitVideo() const;
  // Null without one. A removed clip stays out until it is reported as watched, or the list is renewed.
  std::shared_ptr<VideoInfoData> GetCanPlayVideoInfo(bool remove);
  void UpdateWaitVideoListWhenWatchFinish(const std::string& videoName);

 private:
  using Clip = std::shared_ptr<VideoInfoData>;

  void UpdateTotalConfig(const std::string& text);
  Clip Find(const std::string& videoName) const;
  void SweepClipFolder();
  void RebuildReadyLists();
  std::deque<Clip>& ReadyListOf(const VideoInfoData& clip);
  void RaiseReadyChanged() const;
  Routine DownloadMissingClips();

  std::vector<Clip> orginVideoInfoConfig;
  std::deque<Clip> installWaitToPlayVideos;
  std::deque<Clip> unIntallWaitToPlayVideos;
  std::set<std::string> builtInVideos;
  RoutineHandle m_download;
};

}  // namespace hueloom
