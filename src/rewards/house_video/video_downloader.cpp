/*
 * Looks for the clip on disk first and goes to the network only when it is absent, so a repeated
 * request costs one file lookup. The answer after a download rests on a second look at the disk,
 * not on the result of the write.
 */
#include "rewards/house_video/video_downloader.h"

#include "app/files/file_writer.h"
#include "app/storage/path_define.h"
#include "engine/storage/files.h"
#include "net/queue/net_loader.h"
#include "net/url/net_url_define.h"

namespace hueloom {

void VideoDownloader::CheckToDownLoadVideo(const std::string& videoName, std::function<void(bool)> onFinish) {
  if (videoName.empty()) return onFinish(false);
  if (IsInnerVideoExist(videoName)) return onFinish(true);

  const auto onDownloaded = [videoName, onFinish = std::move(onFinish)](const NetLoadRequest& request,
                                                                        int callbackIndex, int) {
    // An abort that is not a timeout ends here without calling `onFinish`; a timeout goes on to
    // the checks below.
    if (request.isAbort() && !request.isTimeout()) return;
    const bool arrived = request.error().empty() && !request.bytes().empty();
    // The write must come before the lookup in the next line, which turns a failed write into
    // false.
    if (arrived && callbackIndex == 0) SaveInnerVideo(videoName, request.bytes());
    onFinish(arrived && IsInnerVideoExist(videoName));
  };
  NetLoader::Instance()->Load(NetUrlDefine::GetInnerVideoUrl(videoName), LoadPriority::Background,
                              onDownloaded);
}

bool VideoDownloader::SaveInnerVideo(const std::string& videoName, ByteView bytes) {
  return FileWriter::Instance()->WriteFileImmediate(PathDefine::GetInnerVideoPath(videoName, false), bytes);
}

bool VideoDownloader::IsInnerVideoExist(const std::string& videoName) {
  return FileExists(PathDefine::GetInnerVideoPath(videoName, false));
}

}  // namespace hueloom
