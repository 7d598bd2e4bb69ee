/*
 * Builds the node tree of the finish view: background, confetti, title with buttons, and the
 * picture's card. The title, the buttons and the burst are placed relative to kPictureY and kSide,
 * so they follow when the picture is moved or resized. The confetti stays hidden until the
 * entrance activates it.
 */
#include "engine/assets/assets.h"
#include "engine/kit/kit.h"
#include "engine/render/particle_system.h"
#include "framework/window/ui_effect_render_order.h"
#include "views/level/panel_special_jigsaw_finish_view.h"

namespace hueloom {
namespace {

using namespace kit;

const UIResPathAttribute<Panel_SpecialJigsawFinishView> kWindow(
    "UI/Prefabs/GameView/Panel_SpecialJigsawFinishView");

constexpr float kSide = 900;
// Measured upwards from the middle of the view. With a side of 900 the picture reaches from -400
// to 500, the title sits at 640 and the buttons at -636.
constexpr float kPictureY = 50;
// The picture stays in front of the confetti.
constexpr int kConfettiLayer = 1;
constexpr int kContentLayer = 2;

// Callers set only what differs between emitters, and the look they share is filled in here on a
// copy.
Node Confetti(ParticleSettings settings) {
  // The node is built inside a hidden parent, so activating that parent is what starts the
  // emission.
  settings.playOnEnable = true;
  settings.size = {26, 40};
  settings.aspect = 0.54f;
  settings.rotation = {0, 360};
  settings.spin = {-220, 220};
  settings.tumble = {120, 420};
  settings.colors = {theme::kCoral, theme::kGold, theme::kPrimary, Color::Hex(0x62B3C4),
                     Color::Hex(0xB5679B)};
  settings.sprite = Assets::GetSprite("confetti");
  return Stack()
      .Name("confetti")
      .Size(0)
      .With<UIEffectRenderOrder>()
      .With<ParticleSystem>([&](ParticleSystem& emitter) {
        emitter.settings = settings;
        emitter.sortingOrder = kConfettiLayer;
      });
}

// One burst from behind the picture's top edge, then a few seconds of drizzle.
Node Celebration() {
  // The burst throws 110 pieces upwards from y = 500, the picture's top edge. The drizzle falls at
  // 20 pieces a second for 3.5 seconds, about 70 in all.
  return Stack({
      Confetti({.burst = 110,
                .area = {600, 0},
                .direction = {35, 145},
                .speed = {500, 1900},
                .gravity = {0, -620},
                .drag = 2.2f,
                .lifetime = {2.4f, 3.8f}})
          .At(Anchor::MiddleCenter, 0, kPictureY + kSide / 2),
      Confetti({.rate = 20,
                .duration = 3.5f,
                .area = {1300, 0},
                .direction = {250, 290},
                .speed = {160, 340},
                .gravity = {0, -50},
                .lifetime = {2.5f, 4}})
          .At(Anchor::UpperCenter, 0, -30),
  });
}

}  // namespace

void Panel_SpecialJigsawFinishView::BuildLayout(RectTransform* root) {
  Node buttons = Column({
      Row({
              PillButton("Save", Style::Plain, "icon_save").Grow().As("save_btn", save_btn),
              PillButton("Share", Style::Plain, "icon_share").Grow().As("share_btn", share_btn),
          })
          .Gap(32),
      PillButton("Continue").As("continue_btn", continue_btn),
  });
  // The card sits in a fixed stack of its own, which holds the offset kPictureY. That is why the
  // entrance can put the card back with an anchored position of 0.
  Node card = Box(theme::kCard, theme::kCardRadius)
                  .Shadow()
                  .Add({Picture().Radius(theme::kCardRadius).As("image", image)});

  // The title and buttons have a different canvas group from the card. The exit can so fade them
  // while the card stays visible on its flight to the cell.
  Root(root->sceneObject())
      .Add({
          // Even when it has faded it takes every tap: a puzzle opened during the exit would be closed at its
          // end.
          Box(theme::kPaper).As("canvasGroup_bg", canvasGroup_bg),
          Celebration().Hidden().As("partical", partical),
          Stack({
                    Stack({
                              Label("Well done!", theme::kDisplaySize)
                                  .At(Anchor::MiddleCenter, 0, kPictureY + kSide / 2 + 140)
                                  .As("topImage", topImage),
                              buttons.Gap(40).Width(kSide).At(Anchor::MiddleCenter, 0,
                                                              kPictureY - kSide / 2 - 236),
                          })
                        .As("canvasGroup_content", canvasGroup_content),
                    Stack({card.As("canvasGroup_Image", canvasGroup_Image)})
                        .Size(kSide)
                        .At(Anchor::MiddleCenter, 0, kPictureY),
                })
              .Layer(kContentLayer),
      });
}

}  // namespace hueloom
