/*
 * Keeps the list of house clips and two queues of those whose file is on disk, split by whether
 * the advertised app is installed. Load fills the list from the built-in config and copies bundled
 * clips to disk; a config event replaces it, sweeps the folder, rebuilds the queues and fetches
 * missing clips one at a time. List and queues share the same clip objects, so a flag set through
 * one is seen through the other. Changes to the queues are announced with whether any clip waits.
 */
#include "rewards/house_video/inner_video_data_proxy.h"

#include <algorithm>

#include "app/config/server_config_helper.h"
#include "app/events/game_response.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "formats/reward_video_config.h"
#include "rewards/house_video/video_downloader.h"

namespace hueloom {
namespace {

constexpr char kRemoteKey[] = "set_inner_video_ad_resource";
constexpr char kBuiltinFolder[] = "Builtin/InnerVideo/";
constexpr std::string_view kExtension = ".mp4";

std::vector<RewardVideoConfig> ParseList(const std::string& text) {
  if (text.empty()) return {};
  std::string error;
  auto list = ParseJsonAs<std::vector<RewardVideoConfig>>(text, &error);
  if (!list) Log::Error("Parse {0} failed: {1}", text, error);
  return list.value_or(std::vector<RewardVideoConfig>());
}

std::optional<AppType> AdvertisedApp(const RewardVideoConfig& entry) {
  // An entry needs both a package name and a link, and the name must equal one of the two in the
  // settings; otherwise the list skips it.
  if (entry.package_name.empty() || entry.attribution_url.empty()) return std::nullopt;
  if (entry.package_name == Settings::GetString("native.socialAppPackage")) return AppType::Facebook;
  if (entry.package_name == Settings::GetString("native.proEditionPackage")) return AppType::ZKQ;
  return std::nullopt;
}

}  // namespace

void InnerVideoDataProxy::Init() {
  GameResponse::Common::onRefreshNetGlobalConfig.Add(
      this, [this] { UpdateConfig(ServerConfigHelper::GetConfig(kRemoteKey)); });
}

void InnerVideoDataProxy::Load() {
  m_IsDone = true;
  // The server's list often arrives before the local data is loaded, and is the newer of the two.
  if (ServerConfigHelper::ContainKey(kRemoteKey) && !orginVideoInfoConfig.empty()) return;

  UpdateTotalConfig(Assets::ReadText(std::string(kBuiltinFolder) + "config").value_or(""));
  builtInVideos.clear();
  for (const Clip& clip : orginVideoInfoConfig) {
    const std::string& name = clip->videoFileName;
    if (!VideoDownloader::IsInnerVideoExist(name)) {
      const std::optional<Bytes> bytes = Assets::ReadBytes(kBuiltinFolder + name);
      // A clip that cannot be read or saved keeps isExit false, so the rebuild below leaves it out
      // of the queues.
      if (!bytes || !VideoDownloader::SaveInnerVideo(name, *bytes)) continue;
    }
    clip->isExit = true;
    // Remembered so that the sweep spares this file when a later server list does not name it.
    builtInVideos.insert(name);
  }
  RebuildReadyLists();
}

void InnerVideoDataProxy::UpdateConfig(const std::string& text) {
  UpdateTotalConfig(text);
  // The sweep needs the new list, and sets the isExit flags that both the rebuild and the download
  // read.
  SweepClipFolder();
  RebuildReadyLists();
  // Stopped first, so that a routine still working through the former list adds none of its clips
  // to the new queues.
  m_download.Stop();
  m_download = StartRoutineOn(this, DownloadMissingClips());
}

void InnerVideoDataProxy::UpdateTotalConfig(const std::string& text) {
  orginVideoInfoConfig.clear();
  // On iOS the list stays empty, and so do the queues once they are rebuilt.
  if (Application::platform() == RuntimePlatform::Ios) return;

  std::set<std::string> packages;
  for (const RewardVideoConfig& entry : ParseList(text)) {
    const std::optional<AppType> app = AdvertisedApp(entry);
    if (!app || packages.contains(entry.package_name)) continue;
    // Read once per list. ReadyListOf chooses by it, so a clip returns to the queue it came from
    // even if the app is installed meanwhile.
    const bool installed = SDKManager::Instance()->IsInstallApp(*app);
    for (const std::string& name : entry.reward_video_resource_name) {
      // The name serves as the key for Find and as part of a file path, so a repeated one is
      // dropped and the first entry keeps it.
      if (!IsPlainFileName(name) || Find(name)) continue;
      orginVideoInfoConfig.push_back(
          std::make_shared<VideoInfoData>(VideoInfoData{name, entry.attribution_url, false, installed}));
      // Marked only when a name is accepted, so an entry whose names are all refused does not
      // block a later one for the same package.
      packages.insert(entry.package_name);
    }
  }
}

InnerVideoDataProxy::Clip InnerVideoDataProxy::Find(const std::string& videoName) const {
  const auto found = std::ranges::find(orginVideoInfoConfig, videoName, &VideoInfoData::videoFileName);
  return found == orginVideoInfoConfig.end() ? nullptr : *found;
}

void InnerVideoDataProxy::SweepClipFolder() {
  const std::string folder = PathDefine::InnerVideoFolderPath();
  for (const std::string& file : ListFiles(folder)) {
    if (!file.ends_with(kExtension)) continue;
    // Clips are listed without the extension: cat.mp4 is looked up as cat.
    const std::string name = file.substr(0, file.size() - kExtension.size());
    if (const Clip clip = Find(name)) {
      clip->isExit = true;
    } else if (!builtInVideos.contains(name)) {
      RemoveFile(folder + file);
    }
  }
}

void InnerVideoDataProxy::RebuildReadyLists() {
  installWaitToPlayVideos.clear();
  unIntallWaitToPlayVideos.clear();
  for (const Clip& clip : orginVideoInfoConfig) {
    if (clip->isExit) ReadyListOf(*clip).push_back(clip);
  }
  RaiseReadyChanged();
}

Routine InnerVideoDataProxy::DownloadMissingClips() {
  // A copy, because the member may be cleared and refilled while this routine waits between
  // frames.
  const std::vector<Clip> clips = orginVideoInfoConfig;
  for (const Clip& clip : clips) {
    if (clip->isExit) continue;
    // Shared with the callback, which may still run after this routine has been stopped. Empty
    // means no answer yet.
    const auto fetched = std::make_shared<std::optional<bool>>();
    VideoDownloader::CheckToDownLoadVideo(clip->videoFileName,
                                          [fetched](bool success) { *fetched = success; });
    while (!fetched->has_value()) co_await NextFrame{};
    if (!**fetched) continue;
    clip->isExit = true;
    // A new clip goes to the front, so it is the next one taken from its queue.
    ReadyListOf(*clip).push_front(clip);
    RaiseReadyChanged();
  }
}

bool InnerVideoDataProxy::HasWaitVideo() const {
  return !installWaitToPlayVideos.empty() || !unIntallWaitToPlayVideos.empty();
}

// Falls back to the clips of installed apps only when the other queue is empty. Without `remove`
// this is a mere look: the order stays and no event is raised.
std::shared_ptr<VideoInfoData> InnerVideoDataProxy::GetCanPlayVideoInfo(bool remove) {
  std::deque<Clip>& list =
      unIntallWaitToPlayVideos.empty() ? installWaitToPlayVideos : unIntallWaitToPlayVideos;
  if (list.empty()) return nullptr;
  Clip clip = list.front();
  if (remove) {
    list.pop_front();
    RaiseReadyChanged();
  }
  return clip;
}

// Sends the clip to the back of its queue: with A, B, C in rotation, the order after A is B, C, A.
// A name that the current list lacks is ignored.
void InnerVideoDataProxy::UpdateWaitVideoListWhenWatchFinish(const std::string& videoName) {
  const Clip clip = Find(videoName);
  if (!clip) return;
  // A refresh during the clip has already put it back.
  std::erase(ReadyListOf(*clip), clip);
  ReadyListOf(*clip).push_back(clip);
  RaiseReadyChanged();
}

std::deque<InnerVideoDataProxy::Clip>& InnerVideoDataProxy::ReadyListOf(const VideoInfoData& clip) {
  return clip.isInstall ? installWaitToPlayVideos : unIntallWaitToPlayVideos;
}

void InnerVideoDataProxy::RaiseReadyChanged() const {
  GameResponse::Data::onInnerVideoReadyDataChanged.Raise({HasWaitVideo()});
}

}  // namespace hueloom
