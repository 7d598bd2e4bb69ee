#pragma once

#include <optional>

#include "framework/pool/obj_pool.h"
#include "rewards/achievements/achievement_badge.h"

namespace hueloom {

// The tile of one level in the detail window: grey until the level is claimed, then with its date. A tap
// raises `UIBridge::onAchievementInfoItemClick`.
class AchievementInfoItem : public ObjectPoolItem {
 public:
  static constexpr float kSize = 300;
  static void Build(SceneObject* root);

  void SetData(AchievementCategroy bigCategory, int smallCategory, int level);

 private:
  void OnWake() override;

  Ref<RectTransform> rect_scaleRoot;
  Ref<Button> btn_main;
  Ref<AchievementBadge> badge;
  Ref<Text> txt_extra;
  std::optional<AchievementLevel> data;
};

}  // namespace hueloom
