/*
 * Load builds the list from the two constants below and reads no file. GetPic searches it by id,
 * and the pointer it returns points into m_Pictures, so it lasts until the next Load.
 */
#include "jigsaw/data/pjigsaw_picture_data_proxy.h"

#include <algorithm>

namespace hueloom {
namespace {

constexpr int kPictureCount = 12;
constexpr int kFreeCount = 2;

}  // namespace

void PJigsawPictureDataProxy::Load() {
  m_Pictures.clear();
  for (int i = 1; i <= kPictureCount; ++i) {
    PJigsawPicture& picture = m_Pictures.emplace_back();
    picture.picNameID = "pj_" + std::to_string(i);
    // Ids count from 1, so 1 and 2 give false and 3 is the first to need a video.
    picture.needWatchVideo = i > kFreeCount;
  }
  m_IsDone = true;
}

const PJigsawPicture* PJigsawPictureDataProxy::GetPic(const std::string& picNameID) const {
  const auto found = std::ranges::find(m_Pictures, picNameID, &PJigsawPicture::picNameID);
  return found == m_Pictures.end() ? nullptr : &*found;
}

}  // namespace hueloom
