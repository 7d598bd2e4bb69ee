#pragma once

#include <functional>
#include <string>

#include "engine/core/bytes.h"

namespace hueloom {

// Fetches house clips into the clip folder. Main thread only.
struct VideoDownloader {
  // True once the clip is on disk; at once if it was.
  static void CheckToDownLoadVideo(const std::string& videoName, std::function<void(bool)> onFinish);
  static bool SaveInnerVideo(const std::string& videoName, ByteView bytes);
  static bool IsInnerVideoExist(const std::string& videoName);
};

}  // namespace hueloom
