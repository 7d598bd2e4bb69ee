/*
 * Defines two kinds of list row, each as a template name, an unscaled size and a cell class.
 * AchievementUIData picks the kind through its constructor: a string makes a heading, a category
 * and number make an item. The list then hands the payload to the matching cell through
 * OnRefreshData.
 */
#pragma once

#include <optional>
#include <vector>

#include "rewards/achievements/achievement_badge.h"
#include "widgets/list/scroll_view_item.h"
#include "widgets/list/scroll_view_item_data.h"

// The rows of the achievements list.
namespace hueloom {

using AchievementItemData = AchievementResult;

class AchievementUIData : public ScrollViewItemData {
 public:
  explicit AchievementUIData(std::string titleKey);
  explicit AchievementUIData(AchievementItemData item);

  // A heading is recognised by its lack of item data, so the two constructors alone decide the
  // kind.
  bool IsTitle() const { return !itemData; }

  const std::optional<AchievementItemData> itemData;
};

// The heading of a group.
class AchievementCategoryTitle : public ScrollViewItem {
 public:
  static constexpr char kTemplate[] = "AchievementTitle";
  static constexpr Vec2 kSize{1080, 110};
  static void Build(SceneObject* root);

 private:
  void OnRefreshData(int index, const std::any& data) override;

  Ref<RectTransform> scaleRoot;
  Ref<Text> txt_title;
};

// One achievement: the level that waits to be claimed, or the way to the next. A tap raises
// `UIBridge::onAchievementBtnClick`.
class AchievementCategoryItem : public ScrollViewItem {
 public:
  static constexpr char kTemplate[] = "AchievementItem";
  // In layout units of the 1080 wide canvas. The row data multiplies it by the canvas ratio, and
  // scaleRoot scales the content to match.
  static constexpr Vec2 kSize{1080, 320};
  static void Build(SceneObject* root);

  std::optional<AchievementItemData> itemData;

 private:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void Draw(AchievementCategroy big, int small);

  Ref<RectTransform> scaleRoot;
  Ref<Button> btn_main;
  Ref<AchievementBadge> badge;
  // Shown while a level waits to be claimed. onlyShowObjList is its opposite, and Draw keeps
  // exactly one of the two lists active.
  std::vector<Ref<SceneObject>> canClaimObjList;
  std::vector<Ref<SceneObject>> onlyShowObjList;
  Ref<Text> txt_achTitle;
  Ref<Text> txt_achDescribe;
  Ref<Text> txt_rewardCount;
  Ref<Text> txt_progress;
  Ref<Image> img_progress;
};

}  // namespace hueloom
