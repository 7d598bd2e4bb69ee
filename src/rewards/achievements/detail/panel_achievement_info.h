#pragma once

#include <vector>

#include "rewards/achievements/achievement_page.h"

namespace hueloom {

class AchievementBadge;
class GridLayoutGroup;
class ScrollRect;
class Text;
struct AchievementInfoItemClickArgs;

// One achievement: its highest claimed level, a tile for each level, and a button that shares it as a card.
// Here a level counts as earned once it is claimed.
class Panel_AchievementInfo : public AchievementPage {
 public:
  static void ShowView(int id);

 private:
  static constexpr int leftRightPading = 45;
  static constexpr float space = 45;
  static constexpr float HSpace = 80;

  void BuildLayout(RectTransform* root) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData& hideData) override;
  void OnAfterHide(const UIWindowContextData&) override { ReleaseTiles(); }
  void Adapt();
  void Draw();
  void DrawTiles(int count);
  void ReleaseTiles();
  void Share();
  void OnItemClick(const AchievementInfoItemClickArgs& args);

  Ref<ScrollRect> remainRect;
  Ref<RectTransform> rect_spawn;
  Ref<GridLayoutGroup> girdLayout;
  Ref<Button> btn_share;
  Ref<AchievementBadge> badge;
  Ref<SceneObject> obj_rays;
  Ref<Text> txt_title;
  Ref<Text> txt_descibe;
  Ref<Text> txt_extra;
  Ref<SceneObject> obj_bg_multi;
  Ref<SceneObject> obj_bg_single;
  Ref<SceneObject> obj_bg_notBegin;
  const Template* itemTemplate = nullptr;
  const Template* obj_Share = nullptr;

  AchievementCategroy bigCategory{};
  int smallCategory = 0;
  std::vector<Ref<SceneObject>> itemContent;
};

}  // namespace hueloom
