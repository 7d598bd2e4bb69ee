#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/core/scene_singleton.h"

namespace hueloom {

// Fetches the thumbnails that the gallery will show next, one at a time. Main thread only.
class GameAssetBackgroundLoader : public SceneSingleton<GameAssetBackgroundLoader> {
 public:
  // An empty list changes nothing, even with `clearBefore`.
  void TryToLoadImageIcons(const std::vector<std::string>& picNames, bool clearBefore);
  void LoadImageIcon(const std::string& picNameID);

 private:
  void Update() override;
  // A finished load comes back with a request or a job.
  bool wantsNextFrame() const override { return m_PicNameinLoading.empty() && !m_ImageIconLoadQueue.empty(); }

  std::deque<std::string> m_ImageIconLoadQueue;
  std::string m_PicNameinLoading;
};

}  // namespace hueloom
