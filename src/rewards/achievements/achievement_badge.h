#pragma once

#include <string>
#include <vector>

#include "engine/kit/kit.h"
#include "rewards/achievements/achievement_types.h"

namespace hueloom {

// The name of an achievement's sprite.
std::string AchievementSprite(AchievementCategroy bigCategory, int smallCategory);
// The pages that the badges are drawn from, for whatever opens a window of them to load early.
std::vector<Ref<Texture>> AchievementBadgePages();
// A target or counter, short enough for a badge: "15K".
std::string AchievementCountText(int count);

// An achievement's picture with a level's target on a plate: in colour once earned, grey before.
class AchievementBadge : public Component {
 public:
  // Bind its AchievementBadge.
  static kit::Node Build(float size);
  // The plate alone, placed for a picture of that size; bind its Text.
  static kit::Node BuildPlate(float size, Color color);

  void Show(AchievementCategroy bigCategory, int smallCategory, const std::string& target, bool isEarned);

 private:
  std::vector<Ref<Image>> img_achievementList;
  Ref<SceneObject> obj_main_normal;
  Ref<SceneObject> obj_main_gray;
  Ref<Text> txt_num;
  Ref<Text> txt_num_gray;
};

}  // namespace hueloom
