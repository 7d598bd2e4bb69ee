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
  // Starts the next load in the frame after one is queued or the last has finished.
  void Update() override;
  void AskForNext() const;

  std::deque<std::string> m_ImageIconLoadQueue;
  std::string m_PicNameinLoading;
};

}  // namespace hueloom
