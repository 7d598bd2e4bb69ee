/*
 * Works through a queue of picture names, one background load at a time. The name in loading
 * doubles as the busy flag: Update starts a load only while it is empty, and the completion
 * callback clears it and asks for another frame if names are left.
 */
#include "net/pictures/loading/game_asset_background_loader.h"

#include <algorithm>

#include "engine/core/frames.h"
#include "net/pictures/loading/picture_loader.h"

namespace hueloom {

void GameAssetBackgroundLoader::TryToLoadImageIcons(const std::vector<std::string>& picNames,
                                                    bool clearBefore) {
  if (clearBefore && !picNames.empty()) m_ImageIconLoadQueue.clear();
  for (const std::string& picNameID : picNames) LoadImageIcon(picNameID);
}

void GameAssetBackgroundLoader::LoadImageIcon(const std::string& picNameID) {
  if (picNameID.empty() || picNameID == m_PicNameinLoading) return;
  // A name already queued keeps its place and is not added twice.
  if (std::ranges::count(m_ImageIconLoadQueue, picNameID) == 0) m_ImageIconLoadQueue.push_back(picNameID);
  AskForNext();
}

void GameAssetBackgroundLoader::AskForNext() const {
  if (m_PicNameinLoading.empty() && !m_ImageIconLoadQueue.empty()) Frames::Next();
}

void GameAssetBackgroundLoader::Update() {
  if (!m_PicNameinLoading.empty() || m_ImageIconLoadQueue.empty()) return;
  // The name is marked busy before the call because PictureLoader may run the callback before it
  // returns, and marking it afterwards would block the queue for good. The local copy keeps the
  // argument intact when the callback clears the member.
  const std::string picNameID = m_PicNameinLoading = m_ImageIconLoadQueue.front();
  m_ImageIconLoadQueue.pop_front();
  PictureLoader::LoadImageIconFromNetInBackground(picNameID, Bind(this, [this] {
                                                    m_PicNameinLoading.clear();
                                                    AskForNext();
                                                  }));
}

}  // namespace hueloom
