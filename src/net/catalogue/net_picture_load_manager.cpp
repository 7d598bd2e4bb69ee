#include "net/catalogue/net_picture_load_manager.h"

#include "app/events/game_response.h"
#include "engine/core/log.h"
#include "net/catalogue/net_data_manager.h"

namespace hueloom {
namespace {

using Answer = GalleryNetConfigLoadResponseType;
using Page = FinishLoadNetPictureDataListArgs;

// The gallery always lists finished pictures too.
constexpr bool kHideFinishedPictures = false;

NetPictureDataProxy* Store() {
  return NetDataManager::Instance()->netPicureDataProxy();
}

GalleryPageCallback Reporter(const std::string& className, NetPictureLoadManager::OnFinish onFinish) {
  return [className, onFinish = std::move(onFinish)](Answer answer, int classId, const Page* page) {
    if (page && page->isEnd) Log::Info("分类{}已加载到底部", className);
    if (onFinish) onFinish(answer, classId);
    if (page) GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Raise(*page);
  };
}

}  // namespace

void NetPictureLoadManager::LoadPictureListByPullDown(int classId, const std::string& className,
                                                      OnFinish onFinish) {
  const GalleryPageCallback report = Reporter(className, std::move(onFinish));
  if (m_isScrollingUp) return report(Answer::Loading, classId, nullptr);
  Store()->LoadPictureListByPullDown(classId, kHideFinishedPictures, report);
}

void NetPictureLoadManager::LoadPictureListByScrollUp(int classId, const std::string& className,
                                                      OnFinish onFinish) {
  const GalleryPageCallback report = Reporter(className, std::move(onFinish));
  if (m_isScrollingUp) return report(Answer::Loading, classId, nullptr);

  m_isScrollingUp = true;
  const auto onPage = [this, report](Answer answer, int id, const Page* page) {
    Guarded("gallery page", [&] { report(answer, id, page); });
    m_isScrollingUp = false;
  };
  Store()->LoadPictureListByScrollUp(classId, kHideFinishedPictures, Bind(this, onPage));
}

void NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(int classId, const std::string& className,
                                                               NetPictureLoadManager::OnFinish onFinish) {
  NetPictureLoadManager::Instance()->LoadPictureListByPullDown(classId, className, std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(int classId, const std::string& className,
                                                               NetPictureLoadManager::OnFinish onFinish) {
  NetPictureLoadManager::Instance()->LoadPictureListByScrollUp(classId, className, std::move(onFinish));
}

}  // namespace hueloom
