/*
 * Creates the local proxies, initialises them, and later loads them one at a time in a routine.
 * Init and loading are separate phases: GameManager calls LoadData well after Init and then polls
 * isDone. Meanwhile Update feeds elapsed time to the statistics and books the next frame it needs.
 */
#include "app/startup/data_manager.h"

#include "app/data/data_proxy.h"
#include "app/storage/path_define.h"
#include "engine/core/frames.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "net/catalogue/buildin_pic_data_proxy.h"
#include "net/language/language_proxy.h"
#include "net/pictures/loading/assetbundle_proxy.h"
#include "rewards/achievements/achievement_proxy.h"
#include "rewards/house_video/inner_video_data_proxy.h"
#include "rewards/offer/pop_reward_proxy.h"
#include "rewards/wands/show_proxy.h"
#include "rewards/wands/user_prop_data_proxy.h"
#include "telemetry/liquidity/liquidity_statistics_proxy.h"
#include "telemetry/reminders/push_info_proxy.h"
#include "telemetry/revenue/ad_revenu_event_manager.h"
#include "telemetry/statistics/statistics_proxy.h"

namespace hueloom {
namespace {

// Holding the pointer by value keeps the proxy alive while the routine is suspended. The extra
// frame gives the app a chance to draw between two proxies, even when one finishes at once.
Routine LoadProxy(std::shared_ptr<DataProxy> proxy) {
  proxy->Load();
  co_await proxy->WaitUntilDone();
  co_await NextFrame{};
}

}  // namespace

DataManager::DataManager() {
  m_BuildInPicDataProxy = std::make_shared<BuildinPicDataProxy>();
  m_LanguageProxy = std::make_shared<LanguageProxy>();
  m_AssetbundleProxy = std::make_shared<AssetbundleProxy>();

  m_StatisticsProxy = std::make_shared<StatisticsProxy>();
  m_LiquidityStatisticsProxy = std::make_shared<LiquidityStatisticsProxy>();
  m_pushInfoProxy = std::make_shared<PushInfoProxy>();

  m_userPropDataProxy = std::make_shared<UserPropDataProxy>();
  m_achievementProxy = std::make_shared<AchievementProxy>();
  m_InnerVideoDataProxy = std::make_shared<InnerVideoDataProxy>();
}

void DataManager::OnInit() {
  m_LanguageProxy->Init();

  m_StatisticsProxy->Init();
  m_LiquidityStatisticsProxy->Init();

  m_userPropDataProxy->Init();
  m_achievementProxy->Init();
  m_InnerVideoDataProxy->Init();

  m_BuildInPicDataProxy->Init();

  ShowProxy::Instance()->Init();
  PopRewardProxy::Instance()->Init();
  PathDefine::CreateFolders();
}

// The remaining times are read after the ticks, so they count from this frame. With 40 seconds to
// the next minute and 12 to the flush, the frame is booked in 12.
void DataManager::Update() {
  m_StatisticsProxy->Tick(Time::deltaTime());
  m_LiquidityStatisticsProxy->Tick(Time::deltaTime());
  AdRevenuEventManager::Instance()->Update();
  Frames::In(std::min(m_LiquidityStatisticsProxy->SecondsToNextMinute(),
                      AdRevenuEventManager::Instance()->SecondsToFlush()));
}

void DataManager::LoadData(std::function<void(float)> onProgress) {
  if (!onProgress) onProgress = [](float) {};
  StartRoutine(Load(std::move(onProgress)));
}

Routine DataManager::Load(std::function<void(float)> report) {
  Log::Info("------------------- 开始加载数据--------------------");
  co_await LoadProxy(m_BuildInPicDataProxy);
  // The cleaning stage in GameManager goes on from 0.89, so values reported here must stay below
  // that or the progress would run backwards.
  report(0.85f);
  co_await LoadProxy(m_LanguageProxy);
  report(0.87f);
  co_await LoadProxy(m_AssetbundleProxy);

  co_await LoadProxy(m_StatisticsProxy);
  co_await LoadProxy(m_LiquidityStatisticsProxy);
  co_await LoadProxy(m_pushInfoProxy);

  co_await LoadProxy(m_userPropDataProxy);
  co_await LoadProxy(m_achievementProxy);
  co_await LoadProxy(m_InnerVideoDataProxy);

  Log::Info("------------------- 数据加载完毕 --------------------");
  // Set only after the last proxy has loaded. DataSaver refuses to save until then, and
  // GameManager waits for it before it loads the catalogue.
  m_IsDone = true;
}

}  // namespace hueloom
