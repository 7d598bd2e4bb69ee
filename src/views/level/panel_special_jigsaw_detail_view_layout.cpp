/*
 * Builds the node tree of the detail sheet and binds its parts to the window's members. The button
 * rows for finished and for unfinished pictures are both built here, and OnBeforeShow switches
 * between them. The buttons take the width of the picture above them.
 */
#include "engine/kit/kit.h"
#include "net/pictures/agents/detail_texture_comp.h"
#include "views/level/panel_special_jigsaw_detail_view.h"

namespace hueloom {
namespace {

using namespace kit;

const UIResPathAttribute<Panel_SpecialJigsawDetailView> kWindow(
    "UI/Prefabs/GameView/Panel_SpecialJigsawDetailView");

constexpr float kSide = 840;

Node PictureFrame() {
  Node frame = Box(theme::kPaper, theme::kCardRadius).Shadow().Size(kSide);
  // The component goes on the frame's own object before the children exist, so that each child can
  // be bound to one of its fields as it is made.
  auto& picture = *frame.object()->AddComponent<DetailTextureComp>();
  return frame.Add({
      Spinner().As("loadingObj", picture.loadingObj),
      Picture().Radius(theme::kCardRadius).As("image", picture.image).As(picture.imagePanel),
  });
}

}  // namespace

void Panel_SpecialJigsawDetailView::BuildLayout(RectTransform* root) {
  // Restart and Delete have a row outside bigBtns and smallBtns, so switching those leaves it
  // alone.
  Node buttons = Column({
      Row({PillButton("Continue", Style::Primary, "icon_play").Grow().As("color_btn", color_btn)})
          .As("bigBtns", bigBtns),
      Row({
              PillButton("Save", Style::Primary, "icon_save").Grow().As("save_btn", save_btn),
              PillButton("Share", Style::Primary, "icon_share").Grow().As("share_btn", share_btn),
          })
          .As("smallBtns", smallBtns),
      Row({
          PillButton("Restart", Style::Soft, "icon_replay").Grow().As("restart_btn", restart_btn),
          PillButton("Delete", Style::Soft, "icon_delete").Grow().As("del_btn", del_btn),
      }),
  });
  Root(root->sceneObject())
      .Add({
          Sheet({
                    Space(56),
                    PictureFrame().As("detailTextureComp", detailTextureComp),
                    Space(8),
                    buttons.Width(kSide),
                    CloseButton().As("close_btn", close_btn),
                })
              .Align(Anchor::UpperCenter)
              .As("content", content),
      });
}

}  // namespace hueloom
