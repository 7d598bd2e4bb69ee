#include "engine/kit/kit.h"
#include "rewards/free_wands/free_wands_window.h"
#include "rewards/free_wands/store_item_ad.h"
#include "rewards/wands/wand_counter.h"
#include "widgets/buttons/scale_effect_tool.h"

namespace hueloom {
namespace {

using namespace kit;

const UIResPathAttribute<FreeWandsWindow> kFreeWandsWindow("UI/Prefabs/Store/StoreWindow");

// The ground of one of the item's faces. Its pill only looks like a button: the whole item is one.
Node Face(Color ground, Color pill, std::string_view icon, std::string_view key, Color ink = theme::kCard) {
  return Box(ground, theme::kCardRadius)
      .Add({
          Row({Icon(icon, ink, 56), Label(key, theme::kButtonSize, ink).OneLine()})
              .Size(692, theme::kButtonHeight)
              .Gap(18)
              .Background(pill, kFullyRound)
              .At(Anchor::LowerCenter, 0, theme::kMargin),
      });
}

Node Chip(std::string_view icon, Node text) {
  return Row({Icon(icon, theme::kMuted, 40), std::move(text)})
      .Height(68)
      .Pad(22, 0)
      .Gap(10)
      .Background(theme::kCard, kFullyRound);
}

}  // namespace

Node StoreItem_Ad::Build() {
  Node node =
      Stack().Height(700).Clickable().With<Button>([](Button& button) { button.pressedScale = 0.98f; });
  auto& item = *node.object()->AddComponent<StoreItem_Ad>();
  node.Add({
      Face(theme::kGoldTint, theme::kGold, "icon_gift", "Free").As("obj_freeBg", item.obj_freeBg),
      Face(theme::kPrimaryTint, theme::kPrimary, "icon_video", "Watch a video")
          .As("obj_normalBg", item.obj_normalBg),
      Face(theme::kPaper, theme::kBoard, "icon_video", "Watch a video", theme::kMuted)
          .As("obj_grayBg", item.obj_grayBg),
      Circle(theme::kCard, 300).At(Anchor::UpperCenter, 0, 88).Add({Art("reward_wand").Size(240)}),
      Value({}, 52).At(Anchor::UpperCenter, 0, 412).As("txt_wandCount", item.txt_wandCount),
  });
  // In this order, for kClockIndex.
  node.Add(
      {Chip("icon_video", Value({}, theme::kSmallSize, theme::kMuted).As("txt_adCount", item.txt_adCount))
           .At(Anchor::UpperLeft, 24, 24)
           .Into(item.objs_wathcAdToWand)});
  node.Add({Chip("icon_clock",
                 Value({}, theme::kSmallSize, theme::kMuted).Width(104).As("txt_time", item.txt_time))
                .At(Anchor::UpperRight, 24, 24)
                .Into(item.objs_wathcAdToWand)});
  return node;
}

void FreeWandsWindow::BuildLayout(RectTransform* root) {
  Root(root->sceneObject())
      .Add({
          Dialog({
                     Title("Free Wands"),
                     Caption("A wand places up to five pieces for you."),
                     StoreItem_Ad::Build().As("item_ad", item_ad),
                     CloseButton().As("btn_close", btn_close),
                 })
              .As("panel", panel),
          // Lit above the mask over the gallery's counter, whose point it has too; the reward window shows
          // its own counter here, so that the wands seem to land on this one.
          SafeArea({
              WandCounter()
                  .At(Anchor::UpperRight, theme::kMargin, theme::kMargin)
                  .As("txt_wand", txt_wand)
                  .As(set)
                  .Add({FreeWandPoint().As("obj_redPoint", obj_redPoint)}),
          }),
      });
}

}  // namespace hueloom
