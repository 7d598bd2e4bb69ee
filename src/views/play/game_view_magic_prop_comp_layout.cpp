/*
 * Builds the wand button with its badge, the glow around it and an empty panel for the sparks, and
 * connects them to the component's fields. Three particle emitters share one helper: two form the
 * glow, and one is the trail inside the spark template. The component instantiates that template
 * when its cache of sparks is empty.
 */
#include "engine/assets/assets.h"
#include "framework/window/ui_effect_render_order.h"
#include "views/play/game_view_magic_prop_comp.h"

namespace hueloom {
namespace {

using namespace kit;

constexpr float kButtonSide = 132;
constexpr float kBadgeSide = 58;
constexpr Color kPaleGold = Color::Hex(0xFFD98A);

// Looping and the duration of 1 are set here and override whatever the caller passes.
Node Emitter(const char* sprite, ParticleSettings settings) {
  settings.loop = true;
  settings.duration = 1;
  settings.sprite = Assets::GetSprite(sprite);
  return Stack().Name("emitter").With<ParticleSystem>([&](ParticleSystem& emitter) {
    emitter.settings = settings;
    emitter.sortingOrder = 1;
  });
}

Node RingPulse() {
  // At 2.5 rings a second, each living 0.9 seconds, about two are visible at a time, each growing
  // to twice the button's size.
  return Emitter("spark_ring", {.rate = 2.5f,
                                .speed = {0, 0},
                                .lifetime = {0.9f, 0.9f},
                                .size = {kButtonSide, kButtonSide},
                                .endScale = 2,
                                .fadeTime = 0.9f,
                                .colors = {theme::kGold}});
}

Node RingStars() {
  // The radius is 132 / 2 + 8 = 74, so the stars start 8 outside the button's edge.
  return Emitter("spark_star", {.rate = 30,
                                .radius = kButtonSide / 2 + 8,
                                .speed = {30, 110},
                                .lifetime = {0.5f, 0.9f},
                                .size = {20, 42},
                                .spin = {-180, 180},
                                .growTime = 0.2f,
                                .endScale = 0.3f,
                                .colors = {theme::kGold, kPaleGold}});
}

Node Trail() {
  // World space leaves the stars behind as the spark moves on. Playing on enable starts the trail
  // when the flight activates its spark.
  return Emitter("spark_star", {.rate = 140,
                                .playOnEnable = true,
                                .worldSpace = true,
                                .area = {36, 36},
                                .speed = {10, 90},
                                .lifetime = {0.2f, 0.4f},
                                .size = {22, 48},
                                .spin = {-240, 240},
                                .endScale = 0.2f,
                                .colors = {theme::kGold, kPaleGold}});
}

const Template kSpark("UI/Prefabs/GameView/WandSpark", [](SceneObject* root) {
  Root(root).Size(190).Add(
      {Icon("spark_glow", theme::kGold, 190), Icon("spark_star", Color::White(), 84), Trail()});
});

}  // namespace

Node GameViewMagicPropComp::Layout() {
  Node node = Stack().Size(kButtonSide);
  auto& wand = *node.object()->AddComponent<GameViewMagicPropComp>();
  // The template has static storage, so the pointer stays valid for the component's whole life.
  wand.m_sparkTemplate = &kSpark;

  // This has to be a statement of its own: it fills wand.baseComp, which the next one dereferences
  // to store numTxt.
  Node badge = Circle(theme::kInk, kBadgeSide).At(Anchor::UpperRight, -14, -14).As(wand.baseComp);
  // In front of the glow.
  badge.Layer(2)
      .As("texPanel", wand.texPanel)
      .Add({
          Value("", 32, Color::White()).Size(kBadgeSide).As("numTxt", wand.baseComp->numTxt),
          Icon("icon_plus", Color::White(), 36).As("plusIcon", wand.plusIcon),
      });
  return node.Add({
      IconButton("icon_wand", Style::Gold, kButtonSide).As("btn", wand.btn).Add({badge}),
      Stack({
                RingPulse().With<UIEffectRenderOrder>().Into(wand.circleEfts),
                RingStars().With<UIEffectRenderOrder>().Into(wand.circleEfts),
            })
          .Hidden()
          .As("circleEftObj", wand.circleEftObj),
      Stack().As("aniPanel", wand.aniPanel),
  });
}

}  // namespace hueloom
