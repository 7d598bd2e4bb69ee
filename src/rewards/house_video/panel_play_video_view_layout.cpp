/*
 * Registers the window's resource path and builds its widgets, binding those that the view later
 * switches, fills or listens to.
 */
#include "engine/kit/kit.h"
#include "framework/window/ui_res_path_attribute.h"
#include "rewards/house_video/panel_play_video_view.h"

namespace hueloom {
namespace {

const UIResPathAttribute<Panel_PlayVideoView> kWindow("UI/Prefabs/Panel_PlayVideoView/Panel_PlayVideoView");

}  // namespace

void Panel_PlayVideoView::BuildLayout(RectTransform* root) {
  using namespace kit;
  // The countdown and the close button can share a corner because UpdateVideoStatus shows one only
  // in playIng and the other only in playEnd. The picture's 1080 is a starting size that
  // OnPrepared replaces.
  Node(root->sceneObject())
      .Add({
          Box(theme::kPaper).Fill(),
          Spinner().As("loadingObj", loadingObj),
          Stack({Picture().Size(1080).As("rawImage", rawImage)})
              .Clickable()
              .With<Button>([](Button& area) { area.pressedScale = 1; })
              .As("uicontent", uicontent),
          SafeArea({
              Stack({Value("", theme::kSmallSize, theme::kCard).As("countDowntxt", countDowntxt)})
                  .Size(320, 84)
                  .Background(theme::kInk.WithAlpha(0.75f), kFullyRound)
                  .At(Anchor::UpperRight, theme::kMargin, theme::kMargin)
                  .As("countDownPanel", countDownPanel),
              IconButton("icon_close", Style::Dark)
                  .At(Anchor::UpperRight, theme::kMargin, theme::kMargin)
                  .As("closeBtn", closeBtn),
          }),
      });
}

}  // namespace hueloom
