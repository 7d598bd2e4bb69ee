/*
 * Prepares pictures and videos as files and passes their paths to SDKManager for sharing. Stored
 * photographs and rendered pictures meet in DoSharePicToSocial, which adds the watermark if due,
 * writes a temporary PNG and shares it; rendered ones arrive there later, through the callback
 * that SharingAs makes. Videos are built natively from cached frames, with progress and result
 * coming back through the handlers that OnInit registers. Those handlers serve a single pair of
 * callback members, so one video is followed at a time.
 */
#include "account/share/share_manager.h"

#include "account/export/paint_water_marker.h"
#include "account/export/save_pic_render_controller.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/storage/file_util.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "engine/storage/files.h"
#include "net/pictures/loading/picture_loader.h"

namespace hueloom {
namespace {

using OnFinish = ShareManager::OnFinish;

constexpr int kVideoFps = 30;
constexpr char kVideoSettings[] =
    R"({"LastFrameStayTime":1.4,"EndingFPS":30,"EndingImageNamePrefix":"VF1_"})";

// Narrows the share result to a bool, so any result but Success reads as false. An empty onFinish
// is allowed.
ShareCallback Answering(OnFinish onFinish) {
  return [onFinish = std::move(onFinish)](ShareResult result) {
    if (onFinish) onFinish(result == ShareResult::Success);
  };
}

void DoSharePicToSocial(const std::string& name, Bytes imageBytes, bool useWaterMark, OnFinish onFinish) {
  // Nothing to share: returns without calling onFinish, unlike a failed write, which answers
  // false.
  if (imageBytes.empty() || name.empty()) return;
  // Both must agree: the caller's wish for this picture and the marker's own general condition.
  if (useWaterMark && PaintWaterMarker::Instance()->ShouldUseWaterMark()) {
    imageBytes = ShareManager::PaintWaterMark(std::move(imageBytes));
  }
  const std::string path = PathDefine::GetTempCacheFilePath(name + ".png");
  const ShareCallback answer = Answering(std::move(onFinish));
  if (!FileUtil::WriteAllBytes(path, imageBytes, false)) return answer(ShareResult::Failed);
  SDKManager::Instance()->SharePicture(path, answer);
}

// The name is kept as a bare pointer, so it must outlive the rendering; the callers pass string
// literals.
SavePicRenderController::OnFinish SharingAs(const char* name, bool useWaterMark, OnFinish onFinish) {
  return [name, useWaterMark, onFinish = std::move(onFinish)](Texture2D* rendered) {
    if (!rendered) return Answering(onFinish)(ShareResult::Failed);
    DoSharePicToSocial(name, rendered->EncodeToPNG(), useWaterMark, onFinish);
    // The callback owns the rendered texture, and can release it here because the share works from
    // the encoded bytes.
    Destroy(rendered);
  };
}

}  // namespace

void ShareManager::OnInit() {
  SDKManager::Instance()->CreateVideoProgressCallback.Add(this, [this](float progress) {
    if (m_CreateVideo_ProgressCallback) m_CreateVideo_ProgressCallback(progress);
  });
  SDKManager::Instance()->CreateVideoResultCallback.Add(this, [this](bool success) {
    m_CreateVideo_ProgressCallback = nullptr;
    // The member is emptied before the call, so the callback runs once and may itself start
    // another CreateVideo without its new callback being wiped.
    if (const OnFinish finish = std::exchange(m_CreateVideo_FinishCallback, {})) finish(success);
  });
  // Removing the watermark drops the picture's cached video, so IsVideoExist turns false and the
  // earlier video is no longer shared.
  GameResponse::Data::onPicWatermarkRemoved.Add(
      this, [](const PicWatermarkRemovedArgs& args) { FileUtil::Delete(GetVideoPath(args.picNameID)); });
}

void ShareManager::SharePicToSocial(const std::string& picNameID, OnFinish onFinish) {
  SharePicToSocial(picNameID, !DataHelper::IsPictureHasFinished(picNameID), std::move(onFinish));
}

void ShareManager::SharePicToSocial(const std::string& picNameID, bool useWaterMark, OnFinish onFinish) {
  std::optional<Bytes> photograph =
      PictureLoader::LoadPictureBytesImmediate(picNameID, PicTextureType::Paint_High, PicAspectType::Normal);
  if (photograph) DoSharePicToSocial(picNameID, std::move(*photograph), useWaterMark, std::move(onFinish));
}

void ShareManager::RenderAndShareAchievementPicToSocial(const Template* card, std::any data,
                                                        OnFinish onFinish) {
  SavePicRenderController::Instance()->RenderPic_Achievement(
      card, std::move(data), SharingAs("achievement_pic_share", false, std::move(onFinish)));
}

void ShareManager::RenderAndShareJigsawPicToSocial(const std::string& picNameID, OnFinish onFinish) {
  // Decided when the share is asked for, not when the rendering ends.
  const bool useWaterMark = !DataHelper::IsPictureHasFinished(picNameID);
  SavePicRenderController::Instance()->RenderPic_Jigsaw(
      picNameID, true, SharingAs("jigsaw_pic_share", useWaterMark, std::move(onFinish)));
}

Bytes ShareManager::PaintWaterMark(Bytes srcImageBytes) {
  Texture2D* const picture = Texture2D::Create(1, 1);
  // Bytes that do not load are left untouched and returned as they came; the texture is destroyed
  // either way.
  if (picture->LoadImage(srcImageBytes)) {
    PaintWaterMarker::Instance()->PaintOnTexture2D(picture);
    srcImageBytes = picture->EncodeToPNG();
  }
  Destroy(picture);
  return srcImageBytes;
}

std::string ShareManager::GetVideoPath(const std::string& picNameID) {
  return PathDefine::GetVideoCachePath(picNameID + ".mp4");
}

bool ShareManager::IsVideoExist(const std::string& picNameID) {
  return FileExists(GetVideoPath(picNameID));
}

void ShareManager::CreateVideo(const std::string& picNameID, std::function<void(float)> progressCallback,
                               OnFinish finishCallback) {
  // Both are set before the encoder starts, so its first report finds them. A second call before
  // the result replaces them, and the first caller is then not answered.
  m_CreateVideo_ProgressCallback = std::move(progressCallback);
  m_CreateVideo_FinishCallback = std::move(finishCallback);
  SDKManager::Instance()->CreateVideo(PathDefine::VideoRecordFrameCacheFolderPath(), GetVideoPath(picNameID),
                                      kVideoFps, kVideoSettings);
}

void ShareManager::ShareVideoToSocial(const std::string& picNameID, OnFinish onFinish) {
  // Without a video file nothing happens and onFinish is not called.
  if (IsVideoExist(picNameID))
    SDKManager::Instance()->ShareVideo(GetVideoPath(picNameID), Answering(std::move(onFinish)));
}

}  // namespace hueloom
