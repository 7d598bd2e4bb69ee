#pragma once

#include <functional>
#include <memory>

#include "framework/core/scene_singleton.h"
#include "net/pictures/image_data/image_data_loader.h"
#include "net/pictures/loading/picture_loader.h"

namespace hueloom {

class AchievementProxy;
class AssetbundleProxy;
class BuildinPicDataProxy;
class InnerVideoDataProxy;
class LanguageProxy;
class LiquidityStatisticsProxy;
class PushInfoProxy;
class StatisticsProxy;
class UserPropDataProxy;

// Owns the local data proxies, other than the jigsaw's and the catalogue's, and loads them one after another.
// The proxies are never replaced. Main thread only.
class DataManager : public SceneSingleton<DataManager>, public PictureLoader, public ImageDataLoader {
 public:
  DataManager();

  // Starts the load. `onProgress` may be empty; it gets 0.85 and 0.87.
  void LoadData(std::function<void(float)> onProgress);
  bool isDone() const { return m_IsDone; }

  BuildinPicDataProxy* buildinPicDataProxy() const { return m_BuildInPicDataProxy.get(); }
  LanguageProxy* languageProxy() const { return m_LanguageProxy.get(); }
  AssetbundleProxy* assetbundleProxy() const { return m_AssetbundleProxy.get(); }
  StatisticsProxy* statisticsProxy() const { return m_StatisticsProxy.get(); }
  LiquidityStatisticsProxy* liquidityStatisticsProxy() const { return m_LiquidityStatisticsProxy.get(); }
  PushInfoProxy* pushInfoProxy() const { return m_pushInfoProxy.get(); }
  UserPropDataProxy* userPropDataProxy() const { return m_userPropDataProxy.get(); }
  AchievementProxy* achievementProxy() const { return m_achievementProxy.get(); }
  InnerVideoDataProxy* innerVideoDataProxy() const { return m_InnerVideoDataProxy.get(); }

 private:
  void OnInit() override;
  // Its counters sum the time between frames and ask for the frames in which they run out.
  void Update() override;
  Routine Load(std::function<void(float)> report);

  std::shared_ptr<BuildinPicDataProxy> m_BuildInPicDataProxy;
  std::shared_ptr<LanguageProxy> m_LanguageProxy;
  std::shared_ptr<AssetbundleProxy> m_AssetbundleProxy;
  std::shared_ptr<StatisticsProxy> m_StatisticsProxy;
  std::shared_ptr<LiquidityStatisticsProxy> m_LiquidityStatisticsProxy;
  std::shared_ptr<PushInfoProxy> m_pushInfoProxy;
  std::shared_ptr<UserPropDataProxy> m_userPropDataProxy;
  std::shared_ptr<AchievementProxy> m_achievementProxy;
  std::shared_ptr<InnerVideoDataProxy> m_InnerVideoDataProxy;
  bool m_IsDone = false;
};

}  // namespace hueloom
