/*
 * Builds the node tree of the reward window and binds its parts to the fields that the window's
 * logic animates. The curves are set here too, since the logic hands them to its tweens. Both
 * reward items come from one helper and differ in type, name and picture.
 */
#include "engine/kit/kit.h"
#include "rewards/reward_window/reward_window.h"
#include "rewards/wands/wand_counter.h"
#include "widgets/buttons/scale_effect_tool.h"

namespace hueloom {
namespace {

using namespace kit;

const UIResPathAttribute<RewardWindow> kRewardWindow("UI/Prefabs/Store/RewardWindow");

// Only the face fades, so that the glowing wand is seen all the way to the counter.
Node RewardItem(RewardItemType type, const char* name, std::string_view sprite) {
  // Untouchable, so that a tap on the picture falls through to the mask, which claims as the
  // button does.
  Node node = Node(name).Size(320).Untouchable();
  auto& item = *node.object()->AddComponent<BaseRewardItem>();
  item.itemType = type;
  // The face gets its own canvas group, which `OnInit` of the item keeps because it is already
  // assigned. The effect lies outside that group and stays hidden until the flight turns it on.
  return node.Add({
      Stack({
                Art("reward_rays").Size(560),
                Art(sprite).Size(300),
                Value({}, theme::kButtonSize, theme::kCard)
                    .Width(440)
                    .At(Anchor::MiddleCenter, 0, -220)
                    .As("txt_main", item.txt_main),
            })
          .As("face", item.cg),
      Stack({Art("reward_glow").Size(460), Art(sprite).Size(300)}).Hidden().As("effect", item.obj_effect),
  });
}

}  // namespace

void RewardWindow::BuildLayout(RectTransform* root) {
  // A key holds time, value and, where given, the slopes on either side. The title overshoots to
  // 1.12 at 60% of its time, then settles at 1.
  curve_title_show = {{0, 0, 0, 3}, {0.6f, 1.12f}, {1, 1}};
  // A lone item grows from 0.5 to 1.5, so the 1.18 here means a peak scale of 1.68.
  curve_item_scale_show = {{0, 0, 0, 3.5f}, {0.55f, 1.18f}, {1, 1}};
  // The negative value runs against the change: an item shrinking from 1.5 to 0.4 first swells to
  // about 1.59.
  curve_item_scale_move = {{0, 0}, {0.25f, -0.08f}, {1, 1}};
  // A step back, then faster and faster.
  curve_item_move = {{0, 0}, {0.25f, -0.06f}, {1, 1, 2.2f, 0}};
  curve_item_fade_out = {{0, 0, 0, 3}, {1, 1}};

  // The mask comes first and so lies behind the title, the items and the button. Its pressed scale
  // of 1 keeps the whole background from shrinking under a tap.
  Root(root->sceneObject())
      .Add({
          Box(theme::kInk.WithAlpha(0.97f))
              .Clickable()
              .With<Button>([](Button& mask) { mask.pressedScale = 1; })
              .As(cg_mask)
              .As("btn_mask", btn_mask)
              // Inside the mask, to fade out with it.
              .Add({
                  SafeArea({
                               WandCounter()
                                   .At(Anchor::UpperRight, theme::kMargin, theme::kMargin)
                                   .As("txt_prop", txt_prop)
                                   .As(set)
                                   .As("rect_wandProp", rect_wandProp),
                           })
                      .Name("topPanel"),
              }),
          Value({}, theme::kDisplaySize, theme::kCard)
              .Size(960, 140)
              .OneLine()
              .At(Anchor::MiddleCenter, 0, 500)
              .As(rect_title)
              .As(cg_title)
              .As("txt_title", txt_title),
          RewardItem(RewardItemType::DailyWands, "item_daily", "reward_wands").Into(baseRewardItemList),
          RewardItem(RewardItemType::NormalWands, "item_normal", "reward_wand").Into(baseRewardItemList),
          PillButton("Claim", Style::Gold)
              .Width(560)
              .At(Anchor::MiddleCenter, 0, -560)
              .As(rect_claimBtn)
              .As("btn_claim", btn_claim),
      });
}

}  // namespace hueloom
