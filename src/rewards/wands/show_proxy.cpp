/*
 * Steps or copies the shown count towards the real one; both ways go through `SetWandsCount`,
 * where an unchanged count raises no event.
 */
#include "rewards/wands/show_proxy.h"

#include <algorithm>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "rewards/wands/prop_types.h"

namespace hueloom {

void ShowProxy::OnInit() {
  GameResponse::Common::onDataInitFinish.Add(this, &ShowProxy::SyncAllData);
  GameResponse::Data::onSyncShowProxy.Add(this, &ShowProxy::SyncAllData);
}

void ShowProxy::SetWandsCount(int count) {
  if (count == m_wandsCount) return;
  m_wandsCount = count;
  GameResponse::Data::onShowProxyChanged.Raise({});
}

void ShowProxy::SyncWandsData() {
  SetWandsCount(DataHelper::GetPropCount(PropType::Wand));
}

void ShowProxy::AddWandsData(int addCount) {
  // With 4 shown and 6 real, adding 3 gives 6. If 6 are shown and 4 are real, the difference is
  // negative and the result drops to 4.
  SetWandsCount(m_wandsCount + std::min(addCount, DataHelper::GetPropCount(PropType::Wand) - m_wandsCount));
}

}  // namespace hueloom
