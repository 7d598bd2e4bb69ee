#pragma once

#include "framework/core/scene_singleton.h"
#include "net/api/response_types.h"

namespace hueloom {

// How the gallery asks for pages. While a next page of any category is on its way, every request is answered
// Loading. A stored page is announced in this order: onFinishLoadNetPictureDataList, the callback,
// onAfterFinishLoadNetPictureDataList. A refusal is answered inside the call. Main thread only.
class NetPictureLoadManager : public SceneSingleton<NetPictureLoadManager> {
 public:
  // (answer, category id); may be empty.
  using OnFinish = std::function<void(GalleryNetConfigLoadResponseType, int)>;

  // `className` is only for the log.
  void LoadPictureListByPullDown(int classId, const std::string& className, OnFinish onFinish);
  void LoadPictureListByScrollUp(int classId, const std::string& className, OnFinish onFinish);

  // The gallery lists finished pictures too. One that hid them would set this: pages are then fetched until
  // enough unfinished pictures have come, and only the last is reported.
  bool isHideFinishPic = false;

 private:
  struct ScrollUpRun {
    int classId;
    std::string className;
    GalleryPageCallback report;
    int loadCount = 0;
    int unFinishPicCount = 0;
  };

  void RequestNextPage(ScrollUpRun run);
  bool WantsAnotherPage(ScrollUpRun& run, const FinishLoadNetPictureDataListArgs* page) const;

  bool m_isScrollingUp = false;
};

struct NetConfigDataLoadHelper {
  static void LoadGalleryPictureListByPullDown(int classId, const std::string& className,
                                               NetPictureLoadManager::OnFinish onFinish);
  static void LoadGalleryPictureListByScrollUp(int classId, const std::string& className,
                                               NetPictureLoadManager::OnFinish onFinish);
};

}  // namespace hueloom
