/*
 * Collects reached levels through PopAndCheck and handles them together in Update on a later
 * frame. One record is kept for the toast, while the ids of all reached achievements go into the
 * upload.
 */
#include "rewards/achievements/toast/achievement_pop_ctrl.h"

#include <utility>

#include "app/data/data_helper.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "rewards/achievements/toast/achievement_toast.h"
#include "views/popups/pop_ui_task_mananger.h"

namespace hueloom {

void AchievementPopCtrl::PopAndCheck(AchievementCategroy bigCategory, int smallCategory, int level) {
  if (!record || record->level < level) record = {bigCategory, smallCategory, level, Time::frameCount()};
  // Added even when the level loses the toast to a higher one, since its record still has to be
  // uploaded.
  NeedUpdateIdList.push_back(DataHelper::GetIdByAchievementType(bigCategory, smallCategory));
  Frames::Next();
}

void AchievementPopCtrl::Update() {
  if (!record) return;
  // Levels may still arrive in the frame of the record, so the toast waits for the next one.
  if (record->ignorFrame >= Time::frameCount()) return Frames::Next();
  // A copy, because a queued window may run the callback long after the record is gone.
  const AchievementLevel reached{record->bigCategory, record->smallCategory, record->level};
  record.reset();
  const PopUITaskMananger::ShowViewHandle show = [reached] {
    return AchievementToast::ShowView(reached.t, reached.k, reached.w);
  };

  // Gained wands bring a reward window, which goes first.
  if (reached.t == AchievementCategroy::Extra && reached.k == AchievementCategory_Extra::GetHint) {
    PopUITaskMananger::Instance()->AddWindow<AchievementToast>(PopWindowScene::Main, show);
  } else {
    show();
  }
  DataHelper::OnAchievementDataChanged_ASD(
      DataHelper::GetSaveDataByIdList(std::exchange(NeedUpdateIdList, {})));
}

}  // namespace hueloom
