#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/bytes.h"
#include "framework/core/singleton.h"

namespace hueloom {

class Template;
class Texture2D;

// Hands pictures and videos to the system's share sheet, by way of a temporary file. What the player has
// finished goes without the watermark. Main thread only.
class ShareManager : public Singleton<ShareManager> {
 public:
  // True when the player shared it. Only the latest share is answered, and none that had nothing to share.
  using OnFinish = std::function<void(bool)>;

  // The stored photograph.
  void SharePicToSocial(const std::string& picNameID, OnFinish onFinish);
  void SharePicToSocial(const std::string& picNameID, bool useWaterMark, OnFinish onFinish);
  void RenderAndShareAchievementPicToSocial(const Template* card, std::any data, OnFinish onFinish);
  void RenderAndShareJigsawPicToSocial(const std::string& picNameID, OnFinish onFinish);

  // A PNG; or the same bytes, when they are no image.
  static Bytes PaintWaterMark(Bytes srcImageBytes);

  // Has the native encoder build the picture's video from the frames in the frame cache.
  void CreateVideo(const std::string& picNameID, std::function<void(float)> progressCallback,
                   OnFinish finishCallback);
  void ShareVideoToSocial(const std::string& picNameID, OnFinish onFinish);
  static bool IsVideoExist(const std::string& picNameID);
  static std::string GetVideoPath(const std::string& picNameID);

 private:
  void OnInit() override;

  std::function<void(float)> m_CreateVideo_ProgressCallback;
  OnFinish m_CreateVideo_FinishCallback;
};

}  // namespace hueloom
