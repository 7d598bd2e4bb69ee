/*
 * Loads gallery pages and, in the hide-finished mode, keeps loading until enough unfinished
 * pictures have come. A refresh asks for one page and, if that falls short, hands over to a
 * scroll-up run. The run requests page after page, carries its counts along in a ScrollUpRun, and
 * reports once, at its end. The flag m_isScrollingUp admits one run at a time across all
 * categories and turns refreshes away meanwhile.
 */
#include "net/catalogue/net_picture_load_manager.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/core/log.h"
#include "net/catalogue/net_data_manager.h"

namespace hueloom {
namespace {

using Answer = GalleryNetConfigLoadResponseType;
using Page = FinishLoadNetPictureDataListArgs;

// The limits of the hide-finished mode.
constexpr int kUnfinishedOfARefresh = 10;
constexpr int kUnfinishedOfARun = 20;
constexpr int kMostPagesOfARun = 10;

// An empty page counts as the end even without isEnd, so automatic loading does not go on over
// pages that bring nothing. A null page, as after a refusal, stops it too.
bool HasMoreAfter(const Page* page) {
  return page && !page->isEnd && !page->picList.empty();
}

int UnfinishedCount(const Page& page) {
  const auto isUnfinished = [](const auto& picture) {
    return !DataHelper::IsPictureHasFinished(picture->picName);
  };
  return static_cast<int>(std::ranges::count_if(page.picList, isUnfinished));
}

NetPictureDataProxy* Store() {
  return NetDataManager::Instance()->netPicureDataProxy();
}

GalleryPageCallback Reporter(const std::string& className, NetPictureLoadManager::OnFinish onFinish) {
  return [className, onFinish = std::move(onFinish)](Answer answer, int classId, const Page* page) {
    if (page && page->isEnd) Log::Info("分类{}已加载到底部", className);
    // The caller hears first and the event follows; without a page there is no event.
    if (onFinish) onFinish(answer, classId);
    if (page) GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Raise(*page);
  };
}

}  // namespace

void NetPictureLoadManager::LoadPictureListByPullDown(int classId, const std::string& className,
                                                      OnFinish onFinish) {
  // Takes a copy of onFinish, because the original moves into onPage for a possible hand-over.
  const GalleryPageCallback report = Reporter(className, onFinish);
  if (m_isScrollingUp) return report(Answer::Loading, classId, nullptr);

  const auto onPage = [=, this, onFinish = std::move(onFinish)](Answer answer, int id, const Page* page) {
    // With 10 unfinished pictures the refresh reports at once. With 9, and more pages to come, it
    // stays silent and the scroll-up run calls onFinish instead.
    if (!isHideFinishPic || !HasMoreAfter(page) || UnfinishedCount(*page) >= kUnfinishedOfARefresh) {
      return report(answer, id, page);
    }
    Log::Info("分类{}本次下拉加载到的未完成图片没有达到指定数量, 即将自动执行上滑加载", className);
    LoadPictureListByScrollUp(id, className, onFinish);
  };
  Store()->LoadPictureListByPullDown(classId, isHideFinishPic, Bind(this, onPage));
}

void NetPictureLoadManager::LoadPictureListByScrollUp(int classId, const std::string& className,
                                                      OnFinish onFinish) {
  const GalleryPageCallback report = Reporter(className, std::move(onFinish));
  if (m_isScrollingUp) return report(Answer::Loading, classId, nullptr);

  // Must precede the request: the store may refuse within the call, and onPage then clears the
  // flag before RequestNextPage returns. Set afterwards, it would stay up and block all later
  // loading.
  m_isScrollingUp = true;
  RequestNextPage({classId, className, report});
}

void NetPictureLoadManager::RequestNextPage(ScrollUpRun run) {
  const auto onPage = [this, run](Answer answer, int id, const Page* page) {
    // Counts go on in a copy, since the captured run is const here. Pages before the last are not
    // reported, but the store already holds them.
    if (ScrollUpRun next = run; WantsAnotherPage(next, page)) return RequestNextPage(std::move(next));
    Guarded("gallery page", [&] { run.report(answer, id, page); });
    // Cleared after the report, so a load started through this manager from within onFinish is
    // answered with Loading.
    m_isScrollingUp = false;
  };
  Store()->LoadPictureListByScrollUp(run.classId, isHideFinishPic, Bind(this, onPage));
}

bool NetPictureLoadManager::WantsAnotherPage(ScrollUpRun& run, const Page* page) const {
  // Outside the hide-finished mode a run is a single page.
  if (!isHideFinishPic || !HasMoreAfter(page)) return false;
  // Adds up over the run: pages with 8, 7 and 6 unfinished pictures make 21 and end it after the
  // third.
  run.unFinishPicCount += UnfinishedCount(*page);
  if (run.unFinishPicCount >= kUnfinishedOfARun) return false;
  // Counts the pages that left the run short; the tenth ends it, however few unfinished pictures
  // were found.
  if (++run.loadCount == kMostPagesOfARun) {
    Log::Warning("分类{}上滑加载内部执行次数达到上限{}, 终止本次加载操作", run.className, kMostPagesOfARun);
    return false;
  }
  Log::Info("分类{}本次上滑加载到的未完成图片没有达到指定数量, 即将再次尝试, 已执行{}次", run.className,
            run.loadCount);
  return true;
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
