/*
 * Builds the object tree of the play window and fills the window's fields on the way: a top bar
 * with the buttons, a bottom panel with progress, piece strip and wand, and two guides beside
 * them. Small helpers make the number switch and the panel's background, and BuildLayout joins the
 * parts under the given root. The rects of both bars go to m_panels, through which the window also
 * plays its exit.
 */
#include "rewards/offer/pop_reward_tip.h"
#include "views/guide/hide_number_guide_comp.h"
#include "views/guide/user_guide_comp.h"
#include "views/play/game_view_magic_prop_comp.h"
#include "views/play/game_view_progress_comp.h"
#include "views/play/panel_special_jigsaw_game_view.h"
#include "views/play/special_jigsaw_game_view_record.h"
#include "views/play/special_jigsaw_game_view_window_listener.h"
#include "views/settings/simple_setting_item.h"
#include "views/strip/special_darg_scoll_ctrl.h"

namespace hueloom {
namespace {

using namespace kit;

const UIResPathAttribute<Panel_SpecialJigsawGameView> kWindow(
    "UI/Prefabs/GameView/Panel_SpecialJigsawGameView");

// Taken from the strip control, so a change there also resizes the panel and the strip's container
// and moves the reward tip.
constexpr float kPanelHeight = SpecialDargScollCtrl::kHeight;
// Above the wand's particles and badge.
constexpr int kGuideLayer = 3;

Node NumberSwitch() {
  Node node = IconButton("icon_numbers");
  auto& item = *node.object()->AddComponent<SimpleSettingItem>();
  // Read before the muted icon is added, while child 0 is still what IconButton put there.
  item.ableObj = node.object()->child(0);
  return node.As(item.btn)
      .As(item.canvasGroup)
      .Add({Icon("icon_numbers_off", theme::kMuted).As("disableObj", item.disableObj)});
}

Node SheetBackground() {
  return Box(theme::kCard).Shadow({theme::kInk.WithAlpha(0.1f), {0, 0}, 16}).With<Image>([](Image& image) {
    image.SetCornerRadii({0, theme::kSheetRadius, theme::kSheetRadius, 0});
  });
}

}  // namespace

void Panel_SpecialJigsawGameView::BuildLayout(RectTransform* root) {
  // Both components sit on the window's own object. The listener needs no field, because it is
  // driven by window callbacks and events.
  gameViewRecord = sceneObject()->AddComponent<SpecialJigsawGameViewRecord>();
  sceneObject()->AddComponent<SpecialJigsawGameViewWindowListener>();

  // Both right-hand buttons are measured from the same edge: the switch is set in by one touch
  // size and one gap more, which leaves room for the settings button.
  Node topPanel = Stack({
      NumberSwitch()
          .At(Anchor::MiddleRight, theme::kMargin + theme::kTouchSize + theme::kGap)
          .As("showNumberItem", showNumberItem),
      IconButton("icon_back").At(Anchor::MiddleLeft, theme::kMargin).As("btn_back", btn_back),
      IconButton("icon_settings").At(Anchor::MiddleRight, theme::kMargin).As("btn_Setting", btn_Setting),
  });

  // The wand rides above the panel, so that it stays in reach while the strip is away.
  Node bottomPanel = SheetBackground().Add({
      GameViewProgressComp::Layout()
          .Inset(theme::kMargin, 0, 180, 0)
          .At(Anchor::UpperCenter, 0, 46)
          .As("progressComp", progressComp),
      Stack({SpecialDargScollCtrl::Layout().At(Anchor::LowerCenter).As("dragScrollView", dragScrollView)})
          .Height(kPanelHeight - GameViewProgressComp::kHeight)
          .At(Anchor::LowerCenter)
          .As("rect_bottomContent", rect_bottomContent),
      GameViewMagicPropComp::Layout()
          .At(Anchor::UpperRight, theme::kMargin, -168)
          .As("magicPropComp", magicPropComp),
  });

  // The top bar is wrapped in the safe area, while the bottom panel is anchored to the root
  // itself.
  Root(root->sceneObject())
      .Add({
          SafeArea({topPanel.Height(theme::kTopBarHeight)
                        .At(Anchor::UpperCenter)
                        .As("rect_topPanel", m_panels.rect_topPanel)}),
          PopRewardTip::Build(kPanelHeight + 36).As("prt", prt),
          bottomPanel.Height(kPanelHeight)
              .At(Anchor::LowerCenter)
              .As("rect_bottomPanel", m_panels.rect_bottomPanel),
          UserGuideComp::Layout().Layer(kGuideLayer).As("userGuideComp", userGuideComp),
          HideNumberGuideComp::Layout().Layer(kGuideLayer).As("hideNumberGuide", hideNumberGuide),
      });
}

}  // namespace hueloom
