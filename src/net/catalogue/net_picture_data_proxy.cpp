/*
 * Pages the gallery in by category and remembers it between launches. A refresh or a scroll first
 * checks the category's state; RequestPage then marks it as loading and sends the request. The
 * reply lifts the mark, updates names and records, raises the event for other listeners, and only
 * then reaches the caller. Names are held per category, while the records are shared by all
 * categories. Names restored from disk stay in a map of their own: they can be shown, but paging
 * does not continue from them.
 */
#include "net/catalogue/net_picture_data_proxy.h"

#include "app/config/server_config_helper.h"
#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "app/state/global_data.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "framework/util/parse_helper.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/reply_records.h"
#include "net/api/retry_until_success.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {
namespace {

using Answer = GalleryNetConfigLoadResponseType;

constexpr char kClassListsFileKey[] = "__PicClassConfig";
constexpr char kPicturesFileKey[] = "__GalleryPictureConfig";
constexpr int kConfigRetrySeconds = 60;
// A launch counts as successful when the remote configuration arrives within this time.
constexpr double kPromptLaunchSeconds = 10;

void SendConfigRequest(PersistentCall::Done done) {
  NetConfigDataLoader::Instance()->RequestPlayerGroupConfig(
      [done = std::move(done)](NetConfigLoadResponseType result, NetLoadResponseType transport) {
        done(result == NetConfigLoadResponseType::Success, transport);
      });
}

Routine RequestRemoteConfig() {
  const DateTime startTime = DateTime::Now();
  const PersistentCall call{&SendConfigRequest, kConfigRetrySeconds, "分组配置"};
  co_await RetryUntilSuccess(call);
  // The time includes failed tries, so a configuration that arrives after 12 seconds ends the
  // routine here and sends no statistics.
  if ((DateTime::Now() - startTime).totalSeconds() > kPromptLaunchSeconds) co_return;

  using Statistics = StatisticsHelper_New;
  // The condition covers the first event only: a new user's launch sends both.
  if (GlobalData::isNewUser)
    Statistics::Send_AppFirstLaunch(Statistics::Action_AppFirstLaunch::first_open_success);
  Statistics::Send_AppLaunch(Statistics::Action_AppLaunch::app_launch_success);
}

void Refuse(const GalleryPageCallback& onFinish, Answer answer, int classId) {
  if (onFinish) onFinish(answer, classId, nullptr);
}

}  // namespace

void NetPictureDataProxy::Init() {
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &NetPictureDataProxy::OnRefreshNetGlobalConfig);
  GameResponse::Common::onEnterTomorrow.Add(this, &NetPictureDataProxy::OnEnterTomorrow);
}

void NetPictureDataProxy::Load() {
  LoadClassLists();
  m_picSaveData = LoadRecord<PictureConfigSaveData>(kPicturesFileKey);
  m_allPicDic.Rebuild(m_picSaveData.picList);
  m_tabs.Load();
  CheckVersion();
  // A second Load leaves a request that is still running alone instead of starting another beside
  // it.
  if (!m_configRequest.isRunning()) m_configRequest = StartRoutineOn(this, RequestRemoteConfig());
  m_IsDone = true;
}

void NetPictureDataProxy::WriteToFile() {
  SaveClassLists();
  SaveRecord(kPicturesFileKey, m_picSaveData);
  m_tabs.Save();
}

void NetPictureDataProxy::LoadClassLists() {
  m_localClassDic.clear();
  const auto stored = LoadRecord<NetPictureSaveData>(kClassListsFileKey);
  for (const auto& [key, names] : stored.classDic) {
    const int id = ParseHelper::TryParseInt(key, -1);
    // Skips keys that are not numbers, for which the parse gives -1, and empty lists, because
    // GetNetPictureList promises null rather than empty.
    if (id == -1 || names.empty()) continue;
    // Two keys may parse to the same id; emplace keeps the first list, and the later one is only
    // logged.
    if (!m_localClassDic.emplace(id, names).second) Log::Info("classId出现重复:{}", id);
  }
}

// Until the server has named its categories in this run, the file keeps what it holds.
void NetPictureDataProxy::SaveClassLists() const {
  if (m_tabs.serverList().empty()) return;
  NetPictureSaveData record;
  for (const PictureClass& picClass : m_tabs.serverList()) {
    // A category not opened in this run yields the last launch's names, so saving does not lose
    // them. Categories that the server no longer names drop out of the file.
    if (const auto* names = GetNetPictureList(picClass.id))
      record.SetPicList(std::to_string(picClass.id), *names);
  }
  SaveRecord(kClassListsFileKey, record);
}

void NetPictureDataProxy::SaveCustomClassList(const std::vector<PictureClass>& list) {
  if (m_tabs.SaveCustomClassList(list)) GameResponse::Data::onPicClassListChanged.Raise({});
}

const std::vector<std::string>* NetPictureDataProxy::GetNetPictureList(int key) const {
  if (const std::vector<std::string>& names = InfoOf(key).picList; !names.empty()) return &names;
  const auto stored = m_localClassDic.find(key);
  return stored != m_localClassDic.end() ? &stored->second : nullptr;
}

// Reading through here adds no entry to the map, unlike operator[]. A category without an entry
// reads as not loading, not ended and in need of a request; the default is static so that the
// returned reference stays valid.
const NetPictureDataProxy::PicClassInfo& NetPictureDataProxy::InfoOf(int classId) const {
  static const PicClassInfo kNeverAsked;
  const auto found = m_netClassInfoDic.find(classId);
  return found != m_netClassInfoDic.end() ? found->second : kNeverAsked;
}

void NetPictureDataProxy::LoadPictureListByPullDown(int classId, bool isHideFinishPic,
                                                    GalleryPageCallback onFinish) {
  PicClassInfo& info = m_netClassInfoDic[classId];
  if (info.isStopLoadAll) return Refuse(onFinish, Answer::DataIsEnd, classId);
  if (info.isLoading) return Refuse(onFinish, Answer::Loading, classId);
  // Paging starts over, so an end reached by earlier scrolling no longer counts. If the request
  // brings no page, this stays false and a later scroll may ask again.
  info.isEnd = false;
  RequestPage(DataHelper::GetDate(), classId, LoadType::RefreshAll, isHideFinishPic, std::move(onFinish));
}

void NetPictureDataProxy::LoadPictureListByScrollUp(int classId, bool isHideFinishPic,
                                                    GalleryPageCallback onFinish) {
  const PicClassInfo& info = InfoOf(classId);
  // Only names received in this run count. With nothing but the last launch's list the answer is
  // DataIsUnload, and a refresh has to come first.
  if (info.picList.empty()) return Refuse(onFinish, Answer::DataIsUnload, classId);
  if (info.isLoading) return Refuse(onFinish, Answer::Loading, classId);
  if (info.isEnd) return Refuse(onFinish, Answer::DataIsEnd, classId);

  const std::shared_ptr<IPicData> last = GetNetPictureData(info.picList.back());
  if (!last) {
    Log::Info("LoadPictureListByScrollUp => 图片数据意外的为null");
    return Refuse(onFinish, Answer::Failed, classId);
  }
  // Pages run back in time: if the last picture unlocks on 10 May, the next page starts at 9 May.
  // This relies on a page ending with its oldest day, and on that day being complete.
  RequestPage(last->GetUnlockDate().AddDays(-1), classId, LoadType::Add, isHideFinishPic,
              std::move(onFinish));
}

void NetPictureDataProxy::RequestPage(DateTime startDate, int classId, LoadType loadType,
                                      bool isHideFinishPic, GalleryPageCallback onFinish) {
  // Set before the request goes out, so that a second refresh or scroll of the category is refused
  // until the reply.
  m_netClassInfoDic[classId].isLoading = true;
  const auto onPage = [this, onFinish = std::move(onFinish)](Answer answer, int id,
                                                             const FinishLoadNetPictureDataListArgs* page) {
    // Lifted before the callback runs, so that the callback may ask for the next page at once;
    // otherwise that request would be refused as Loading.
    m_netClassInfoDic[id].isLoading = false;
    // Without a page the names, records and end flags stay as they were.
    if (page) OnFinishLoadNetPictureDataList(*page);
    if (onFinish) onFinish(answer, id, page);
  };
  NetConfigDataLoader::Instance()->RequestGalleryPictureList(startDate, classId, loadType, isHideFinishPic,
                                                             Bind(this, onPage));
}

void NetPictureDataProxy::OnFinishLoadNetPictureDataList(const FinishLoadNetPictureDataListArgs& args) {
  PicClassInfo& info = m_netClassInfoDic[args.picClassId];
  info.isEnd = args.isEnd;
  // The old names go only now that their replacement is here, so they stay readable during the
  // request and after a failed one. A later page leaves the list and the two refresh flags alone
  // and just appends.
  if (args.loadType == LoadType::RefreshAll) {
    info.picList.clear();
    info.isStopLoadAll = args.isEnd;
    info.isNeedRequestData = false;
  }
  for (const auto& picture : args.picList) {
    // A picture listed in two categories has one record, which the latest reply updates, while its
    // name stands in both lists. The names keep the order of the reply, which scrolling relies on
    // to find where to go on.
    m_allPicDic.FindOrAdd(picture->picName, m_picSaveData.picList).Copy(*picture);
    info.picList.push_back(picture->picName);
  }
  // Raised once names and records are in place, so listeners can already look the new pictures up
  // here.
  GameResponse::NetLoad::onFinishLoadNetPictureDataList.Raise(args);
}

void NetPictureDataProxy::OnRefreshNetGlobalConfig() {
  m_tabs.ApplyRemoteConfig(ServerConfigHelper::GetPicClassMap(), ServerConfigHelper::GetPicClassConfig());
  GameResponse::Data::onPicClassListChanged.Raise({});
}

void NetPictureDataProxy::OnEnterTomorrow() {
  // Only lifts the bar on refreshing and asks for new data. The lists stay, so yesterday's pages
  // can be shown until a refresh replaces them.
  for (auto& [classId, info] : m_netClassInfoDic) {
    info.isStopLoadAll = false;
    info.isNeedRequestData = true;
  }
}

}  // namespace hueloom
