#pragma once

#include "framework/core/singleton.h"

namespace hueloom {

// The wand count that counters show. After a gain it lags behind the real one and catches up as the reward
// window's wands land; a spend snaps it to the real one. Changes raise `onShowProxyChanged`. Main thread
// only.
class ShowProxy : public Singleton<ShowProxy> {
 public:
  int WandsCount() const { return m_wandsCount; }
  void SetWandsCount(int count);

  void SyncWandsData();
  void SyncAllData() { SyncWandsData(); }
  // Never goes past the real count.
  void AddWandsData(int addCount);

 private:
  void OnInit() override;

  int m_wandsCount = 0;
};

}  // namespace hueloom
