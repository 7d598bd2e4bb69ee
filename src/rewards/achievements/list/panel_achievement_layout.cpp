/*
 * Builds the widgets of the achievements page and of its two kinds of row, and binds them to the
 * fields that the panel and cells use later. Texts start empty, because the cells fill them on
 * refresh. Both row builders have the same shape: a root of the unscaled size, and inside it a
 * scaleRoot that takes the canvas scale. The template names given to the list must be those that
 * the row data carries, or a row would find no builder.
 */
#include "rewards/achievements/list/achievement_cells.h"
#include "rewards/achievements/list/panel_achievement.h"
#include "widgets/list/list_kit.h"

namespace hueloom {

using namespace kit;

const UIResPathAttribute<Panel_Achievement> kWindow("UI/Prefabs/Achievement/Panel_Achievement");

// The bar follows the list so that it lies over the rows that scroll beneath it. Its bound topRect
// is what OnInitEnd measures for the list's top padding.
void Panel_Achievement::BuildLayout(RectTransform* root) {
  const Node page = SafeArea({
      List<ScrollView>(kVertical, {{AchievementCategoryTitle::kTemplate, &AchievementCategoryTitle::Build},
                                   {AchievementCategoryItem::kTemplate, &AchievementCategoryItem::Build}})
          .As("sv", sv),
      Box(theme::kPaper)
          .Add({TopBar({IconButton("icon_back").As("btn_close", btn_close)}, Title("Achievements"))})
          .Height(theme::kTopBarHeight)
          .At(Anchor::UpperCenter)
          .As("topRect", topRect),
  });
  Root(root->sceneObject()).Add({Box(theme::kPaper).Add({page}).As("contentPanel", contentPanel)});
}

// The text is anchored at the lower left, which puts a heading's spare height above it, towards
// the previous group.
void AchievementCategoryTitle::Build(SceneObject* root) {
  auto& cell = *root->AddComponent<AchievementCategoryTitle>();
  Root(root)
      .Size(kSize.x, kSize.y)
      .Add({
          Stack({
                    Value({}, theme::kButtonSize, theme::kPrimary)
                        .Align(Anchor::LowerLeft)
                        .Fill()
                        .Inset(60, 0, 60, 12)
                        .As("txt_title", cell.txt_title),
                })
              .Size(kSize.x, kSize.y)
              .As("scaleRoot", cell.scaleRoot),
      });
}

void AchievementCategoryItem::Build(SceneObject* root) {
  constexpr float kFooterHeight = 72;
  // Room for the widest count that a row can show, "4444/5000" (198 at this size: the digits are not all as
  // wide), so that the bars of all rows end in one column.
  constexpr float kCountWidth = 200;
  auto& cell = *root->AddComponent<AchievementCategoryItem>();

  // This row and the claim row below share the last place in the column. They are put in opposite
  // lists, so Draw shows one and the other is inactive.
  const Node progress = Row({
                                ProgressBar(theme::kPrimary, 18).Grow().As("img_progress", cell.img_progress),
                                Value({}, theme::kSmallSize, theme::kMuted)
                                    .MinWidth(kCountWidth)
                                    .Align(Anchor::MiddleRight)
                                    .As("txt_progress", cell.txt_progress),
                            })
                            .Height(kFooterHeight)
                            .Into(cell.onlyShowObjList);

  // The pill has no click handler of its own. The whole card is the button, and the panel decides
  // whether a tap claims a level or opens the details.
  Node claimPill = Row({
      Icon("icon_wand", theme::kInk, 44),
      Label("Claim", 38),
      Badge({}).At(Anchor::MiddleRight, -34, 0).As("txt_rewardCount", cell.txt_rewardCount),
  });
  // A radius of half the height, 36 of 72, makes the ends fully round.
  claimPill.Gap(12).Pad(36, 0, 48, 0).Background(theme::kGold, kFooterHeight / 2).Height(kFooterHeight).Hug();
  // The spacer takes the rest of the width, so the pill stays as narrow as its content and sits at
  // the left.
  const Node claim = Row({claimPill, Spacer()}).Name("claim").Pad(0, 12, 0, 0).Into(cell.canClaimObjList);

  const Node words =
      Column({
                 Value({}, 44).Align(Anchor::MiddleLeft).OneLine().As("txt_achTitle", cell.txt_achTitle),
                 Value({}, 32, theme::kMuted)
                     .Align(Anchor::MiddleLeft)
                     .As("txt_achDescribe", cell.txt_achDescribe),
                 progress,
                 claim,
             })
          .Gap(6)
          .Grow();

  // The gold frame comes before the row of badge and words, and so lies behind them. It joins
  // canClaimObjList and appears together with the claim pill.
  Node card = Box(theme::kCard, theme::kCardRadius)
                  .Shadow()
                  .Add({
                      Box(theme::kGoldTint, theme::kCardRadius)
                          .Outline(theme::kGold, 4, theme::kCardRadius)
                          .Into(cell.canClaimObjList),
                      Row({AchievementBadge::Build(228).As("badge", cell.badge), words})
                          .Gap(32)
                          .Pad(28, 0, 40, 0)
                          .Fill(),
                  });
  // The card is 28 lower than its row, 292 of 320, and a margin narrower on both sides. That
  // leaves the gaps between cards without any spacing in the list.
  card.Size(kSize.x - 2 * theme::kMargin, kSize.y - 28).Clickable().As("btn_main", cell.btn_main);
  Root(root)
      .Size(kSize.x, kSize.y)
      .Add({Stack({card}).Size(kSize.x, kSize.y).As("scaleRoot", cell.scaleRoot)});
}

}  // namespace hueloom
