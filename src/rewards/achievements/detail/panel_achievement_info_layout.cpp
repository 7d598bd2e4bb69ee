/*
 * Lays out the detail window: a summary above a scrolling grid of tiles, with a bar for going back
 * and sharing. BuildLayout creates the nodes and binds them to the panel's fields. Draw later
 * supplies texts, visibility and tiles, and Adapt the grid's final measures, so both depend on
 * these bindings.
 */
#include "rewards/achievements/detail/achievement_info_item.h"
#include "rewards/achievements/detail/panel_achievement_info.h"
#include "rewards/achievements/detail/render_achievement_comp.h"

namespace hueloom {
namespace {

const UIResPathAttribute<Panel_AchievementInfo> kWindow("UI/Prefabs/Achievement/Panel_AchievementInfo");
// The panel keeps the addresses of both templates and uses them at later draws and shares, so they
// have static storage.
const Template kTile("UI/Prefabs/Achievement/AchievementInfoItem", &AchievementInfoItem::Build);
const Template kShareCard("UI/Prefabs/Achievement/AchievementShareCard", &RenderAchievementComp::Build);

constexpr float kBadgeSize = 400;
// Two rows of tiles and a part of the third, which shows that there are more.
constexpr float kTilesHeight = 920;

}  // namespace

void Panel_AchievementInfo::BuildLayout(RectTransform* root) {
  using namespace kit;
  itemTemplate = &kTile;
  obj_Share = &kShareCard;

  // The stack is held to the badge's 400, so the rays of 760 reach 180 past it on each side
  // without pushing the title down.
  const Node summary = Column({
                                  Stack({
                                            Art("badge_rays")
                                                .Size(760)
                                                .Tint(theme::kGold.WithAlpha(0.55f))
                                                .As("obj_rays", obj_rays),
                                            AchievementBadge::Build(kBadgeSize).As("badge", badge),
                                        })
                                      .Size(kBadgeSize),
                                  Space(12),
                                  Value({}, 68).OneLine().As("txt_title", txt_title),
                                  Value({}, theme::kBodySize, theme::kMuted).As("txt_descibe", txt_descibe),
                                  Value({}, theme::kBodySize, theme::kPrimary).As("txt_extra", txt_extra),
                              })
                           .Gap(16)
                           .Pad(theme::kMargin, 80, theme::kMargin, 0)
                           .Width(960);

  // The three boxes lie behind the same summary, and Draw leaves one of them active. The hero
  // grows into the height that the tiles do not take.
  const Node hero = Stack({
                              Box(theme::kGoldTint).As("obj_bg_multi", obj_bg_multi),
                              Box(theme::kBoard).As("obj_bg_notBegin", obj_bg_notBegin),
                              Box(theme::kGoldTint).As("obj_bg_single", obj_bg_single),
                              summary,
                          })
                        .Grow();

  // At ratio 1, three tiles of 300, two gaps of 45 and two side paddings of 45 make a width of
  // 1080. The gaps come from Adapt, which reaches the grid through `girdLayout`; `rect_spawn` is
  // the same node, used as the tiles' parent.
  const Node tiles = ScrollColumn({
                                      Grid(3, Vec2(AchievementInfoItem::kSize))
                                          .Pad(leftRightPading, theme::kMargin)
                                          .As("rect_spawn", rect_spawn)
                                          .As(girdLayout),
                                  })
                         .Height(kTilesHeight)
                         .As("remainRect", remainRect);

  // `btn_close`, `topRect` and, below, `contentPanel` are inherited fields, not the panel's own.
  const Node topBar = TopBar({IconButton("icon_back").As("btn_close", btn_close)}, Stack(),
                             {IconButton("icon_share", Style::Primary).As("btn_share", btn_share)})
                          .At(Anchor::UpperCenter)
                          .As("topRect", topRect);

  // The bar has a safe area to itself, while the column fills the whole panel.
  Root(root->sceneObject())
      .Add({
          Box(theme::kPaper)
              .Add({Column({hero, tiles}).Gap(0).Fill(), SafeArea({topBar})})
              .As("contentPanel", contentPanel),
      });
}

}  // namespace hueloom
