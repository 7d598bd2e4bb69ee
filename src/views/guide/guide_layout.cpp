#include "views/guide/guide_block_item.h"
#include "views/guide/guide_hand.h"
#include "views/guide/hide_number_guide_comp.h"
#include "views/guide/step1_finger_ani_comp.h"
#include "views/guide/user_guide_comp.h"
#include "views/strip/special_darg_scoll_ctrl.h"
#include "widgets/skeleton/ui_skeleton_player.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

using namespace kit;

constexpr Color kDim = theme::kInk.WithAlpha(0.62f);
constexpr float kTipWidth = 900;

// Leaves a hole over the slot that the board highlights.
Material* DimMaterial() {
  static Ref<Material> material;
  if (!material) material = Material::Create("Jigsaw_poly/GuideDim");
  return material;
}

// Coloured, since an empty board is white.
Node TipCard(Nodes content, float top = theme::kTopBarHeight) {
  return Card(std::move(content))
      .Tint(theme::kPrimary)
      .Pad(44, 36)
      .Width(kTipWidth)
      .At(Anchor::UpperCenter, 0, top)
      .Untouchable();
}

Node TipLine(std::string_view icon, std::string_view key) {
  return Row({Icon(icon, theme::kCard, 72),
              Label(key).TextColor(theme::kCard).Align(Anchor::MiddleLeft).Grow()})
      .Gap(32);
}

Node PanTip() {
  return TipLine("icon_move", "Drag the board to look around.");
}

}  // namespace

Node GuideBlockItem::Layout() {
  Node node = Stack().Size(230, SpecialDargScollCtrl::kHeight).Blocking();
  auto& block = *node.object()->AddComponent<GuideBlockItem>();
  return node.Add({
      Box(theme::kCard, theme::kCardRadius).Inset(4, 80, 4, 16),
      SpecialDragListItem::PieceSilhouette().As("grayIcon", block.grayIcon),
      SpecialDragListItem::PieceIcon().As("icon", block.icon),
      SpecialDragListItem::PieceNumber().As("tip", block.tip),
  });
}

Node Step1FingerAniComp::Layout() {
  Node node = Stack().Untouchable();
  auto& finger = *node.object()->AddComponent<Step1FingerAniComp>();
  return node.Add({
      Stack({Art("guide_arrow").As("arrowIcon", finger.arrowIcon)}).Size(0).As("arrowTran", finger.arrowTran),
      GuideHand().As("fingerTrans", finger.fingerTrans).As(finger.fingerSkeleton),
  });
}

Node GuideStep1Comp::Layout() {
  Node node = Stack();
  auto& step = *node.object()->AddComponent<GuideStep1Comp>();
  return node.Add({
      // It takes every touch, even over its hole: a piece placed any other way would strand the guide.
      Box(kDim).Name("dim").With<Image>([](Image& dim) { dim.SetMaterial(DimMaterial()); }),
      TipCard({TipLine("icon_touch", "Drag the piece up to the place with the same number.")}),
      GuideBlockItem::Layout().As("blockItem", step.blockItem),
      Step1FingerAniComp::Layout().As("fingerAniComp", step.fingerAniComp),
  });
}

Node GuideStep2Comp::Layout() {
  return Stack({TipCard({PanTip()})}).With<GuideStep2Comp>();
}

// The hint before it is gone too soon to be read, so it stays on as the first line.
Node GuideStep3Comp::Layout() {
  Node zoomTip = TipLine("icon_zoom", "Pinch with two fingers, or turn the mouse wheel, to zoom.");
  return Stack({TipCard({PanTip(), zoomTip})}).With<GuideStep3Comp>();
}

Node UserGuideComp::Layout() {
  Node node = Stack();
  auto& guide = *node.object()->AddComponent<UserGuideComp>();
  return node.Add({
      GuideStep1Comp::Layout().As("guideStep1", guide.guideStep1),
      GuideStep2Comp::Layout().As("guideStep2", guide.guideStep2),
      GuideStep3Comp::Layout().As("guideStep3", guide.guideStep3),
  });
}

Node HideNumberGuideComp::Layout() {
  // The board stays bright, since it is what changes, but takes no touches.
  Node node = Stack().Blocking();
  auto& guide = *node.object()->AddComponent<HideNumberGuideComp>();
  const auto roundTop = [](Image& image) {
    image.SetCornerRadii({0, theme::kSheetRadius, theme::kSheetRadius, 0});
  };
  return node.Add({
      Box(kDim).Height(0).At(Anchor::UpperCenter).As("topBg", guide.topBg),
      Box(kDim).Height(0).At(Anchor::LowerCenter).With<Image>(roundTop).As("bottomBg", guide.bottomBg),
      // Where the top bar is, so that the switch keeps its place if the window is resized meanwhile.
      SafeArea({Stack()
                    .Height(theme::kTopBarHeight)
                    .At(Anchor::UpperCenter)
                    .As("settingRoot", guide.settingRoot)}),
      TipCard({Value().TextColor(theme::kCard).As("tip", guide.tip)}, theme::kTopBarHeight + 130)
          .Width(700)
          .As(guide.canvasGroup_tip),
      // Off centre, so that the switch can be seen.
      Stack({GuideHand("tap").At(Anchor::MiddleCenter, 14, -30)})
          .Size(0)
          .At(Anchor::UpperRight)
          .Hidden()
          .As("fingerRect", guide.fingerRect),
  });
}

}  // namespace hueloom
