/*
 * Builds the loading window's node tree and binds its controls to the members that the window's
 * other code drives. Downwards from the middle come the picture card, the progress track with its
 * bar, the percentage and the slow-connection tip, with the back button in a top bar inside the
 * safe area.
 */
#include "engine/kit/kit.h"
#include "views/level/panel_special_jigsaw_game_loading.h"

namespace hueloom {
namespace {

const UIResPathAttribute<Panel_SpecialJigsawGameLoading> kWindow(
    "UI/Prefabs/GameView/Panel_SpecialJigsawGameLoading");

// Shared by the square card, the track and, with 80 more, the tip. The card's centre is 120 above
// the middle, so its lower edge is at 120 - 320 = -200, clear of the track at -290.
constexpr float kSide = 640;

}  // namespace

void Panel_SpecialJigsawGameLoading::BuildLayout(RectTransform* root) {
  using namespace kit;
  // The bar starts at zero width, held at the left end of its track, so a growing width fills it
  // from left to right.
  Root(root->sceneObject())
      .Add({
          Box(theme::kPaper),
          Box(theme::kCard, theme::kCardRadius)
              .Shadow()
              .Size(kSide)
              .At(Anchor::MiddleCenter, 0, 120)
              .Add({
                  Icon("icon_puzzle", theme::kFaint, 140),
                  Picture().Radius(theme::kCardRadius).As("image", image),
              }),
          Box(theme::kBoard, kFullyRound)
              .Size(kSide, 20)
              .At(Anchor::MiddleCenter, 0, -290)
              .As("progressPanel", progressPanel)
              .Add({
                  Box(theme::kPrimary, kFullyRound)
                      .Width(0)
                      .At(Anchor::MiddleLeft)
                      .As("progressBar", progressBar),
              }),
          Value("", theme::kSmallSize, theme::kMuted)
              .At(Anchor::MiddleCenter, 0, -345)
              .As("lb_percent", lb_percent),
          Label("The connection is slow. You can wait, or go back and try again later.", theme::kSmallSize,
                theme::kMuted)
              .Width(kSide + 80)
              .At(Anchor::MiddleCenter, 0, -470)
              .As("lb_networkTip", lb_networkTip),
          SafeArea(
              {Stack(
                   {IconButton("icon_back").At(Anchor::MiddleLeft, theme::kMargin).As("btn_back", btn_back)})
                   .Name("topPanel")
                   .Height(theme::kTopBarHeight)
                   .At(Anchor::UpperCenter)}),
      });
}

}  // namespace hueloom
