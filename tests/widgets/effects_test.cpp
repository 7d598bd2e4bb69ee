/*
 * Puts visual effects on red tiles and checks what they draw, mostly from one screenshot. A table
 * pairs each tile with sample points and expected colours; the tiles are laid out in one grid
 * under their case names, a quarter of a second passes, and every point is looked up through its
 * tile's rectangle. The remaining tests read state instead of pixels: how often frames are asked
 * for, when a material is written and destroyed, which crop is computed, and where a mask lets the
 * pointer through.
 */
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "support/ui_test.h"
#include "widgets/effects/flow_light_effects.h"
#include "widgets/effects/mask_effects.h"
#include "widgets/effects/ui_gradient.h"
#include "widgets/effects/ui_gray.h"

namespace hueloom::test {
namespace {

using namespace kit;
using EffectsTest = UiTest;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kWhite = Color::White();
constexpr Color kNothing = theme::kPaper;

// Builds a texture one pixel high with one column per colour. Point filtering keeps neighbouring
// columns from blending, so a sampled pixel has exactly one of the given colours.
Texture* Strip(std::vector<Color> colors) {
  const auto width = static_cast<int>(colors.size());
  Texture2D* texture = Texture2D::Create(width, 1);
  for (int x = 0; x < width; ++x) texture->SetPixel(x, 0, Color32::From(colors[x]));
  texture->SetFilterMode(FilterMode::Point);
  texture->Apply();
  return texture;
}

// Red is the starting colour from which the expected values in the table are worked out; a case
// that needs the texture's own colours has to tint the tile white again.
template <class T>
Node Tile(const std::function<void(T&)>& setUp = {}) {
  return Picture().Tint(kRed).With<T>(setUp);
}

// The sweep and the wait between sweeps step with the frames, so it asks for each of them, from the first.
TEST_F(EffectsTest, AFlowLightAsksForEveryFrameWhileItHasAGraphic) {
  Show([] { return Nodes{Tile<UIFlowLight>([](auto& e) { e.SetFlowLightTex(Strip({kGreen})); })}; });
  // 120 requests in two seconds is one for each frame at 60 frames a second.
  EXPECT_GE(RunSecondsAtRest(2), 120);
}

TEST_F(EffectsTest, EachEffectDrawsWhatItsNameSays) {
  struct Case {
    const char* name;
    Node tile;
    // Points are fractions of the tile from its top left corner.
    std::vector<std::pair<Vec2, Color>> pixels;
  };
  const std::vector<Case> cases = {
      {"to colour",
       Tile<UIToColor>([](auto& e) {
         // Half way from red to blue is (0.5, 0, 0.5).
         e.SetTargetColor(kBlue);
         e.SetAmount(0.5f);
       }),
       {{{0.5, 0.5}, {0.5f, 0, 0.5f}}}},
      {"hsv",
       Tile<UIHSV>([](auto& e) {
         // A third of a turn takes red to green, half the saturation gives (0.5, 1, 0.5), the
         // factor 0.8 gives (0.4, 0.8, 0.4), and adding 0.1 gives the expected (0.5, 0.9, 0.5).
         e.SetHsvColor({1 / 3.0f, 0.5f, 0.8f, 0.1f});
       }),
       {{{0.5, 0.5}, {0.5f, 0.9f, 0.5f}}}},
      {"overlay",
       Tile<UIDiffuseOverlay>([](auto& e) {
         e.SetOverlayTex(Strip({kBlue}));
         e.SetAmount(0.5f);
       }),
       {{{0.5, 0.5}, kBlue}, {{0.1, 0.1}, kRed}}},
      {"replacement",
       Tile<UIColorReplacement>([](auto& e) {
         e.SetColorReplacementTex(Strip({kGreen, kBlue}));
       }),
       {{{0.5, 0.5}, kGreen}}},
      {"grey",
       Icon("icon_star_filled", kRed).With<UIGray>(),
       {{{0.5, 0.5}, {0.3f, 0.3f, 0.3f}}, {{0.1, 0.1}, kNothing}}},
      {"gradient",
       Tile<UIGradient>([](auto& e) { e.SetColors(kWhite, Color::Black()); }),
       {{{0.5, 0.25}, {0.75f, 0, 0}}}},
      {"flow light",
       Tile<UIFlowLight>([](auto& e) { e.SetFlowLightTex(Strip({kGreen})); }),
       {{{0.25, 0.5}, {1, 1, 0}}, {{0.75, 0.5}, kRed}}},
      {"bands",
       Tile<UIFlowLightProcedural>([](auto& e) {
         // The first band is in the middle and the second a quarter of the tile further on, so 0.5
         // and 0.75 are lightened alike while 0.25 stays plain red.
         e.SetTweenFactor(0.5f);
         e.SetUseLayer2(true);
         e.SetLayer2({0.25f, 0.05f});
       }),
       {{{0.5, 0.5}, {1, 0.8f, 0.8f}}, {{0.75, 0.5}, {1, 0.8f, 0.8f}}, {{0.25, 0.5}, kRed}}},
      {"band overlay",
       Tile<UIFlowLightProceduralOverlay>([](auto& e) {
         e.SetTweenFactor(0.5f);
         e.SetColor(kBlue);
         e.SetRotateOffset(1);
         e.SetCornerRadius(1);
       }),
       {{{0.5, 0.5}, kBlue}, {{0.2, 0.5}, kNothing}, {{0.95, 0.05}, kNothing}}},
      {"corners",
       Tile<UICornerRadius>([](auto& e) {
         // The sample points step inwards along the middle row: 0.03 falls within the outline of
         // 0.06, 0.12 in the green ring behind it, and 0.5 in the untouched picture. The point at
         // (0.03, 0.03) is cut off by the rounding.
         e.SetCornerRadius(0.5f);
         e.SetOutline({true, 0.06f, kBlue});
         e.SetMaskInfo({true, 0.4f, 0, kGreen});
       }),
       {{{0.03, 0.03}, kNothing}, {{0.03, 0.5}, kBlue}, {{0.12, 0.5}, kGreen}, {{0.5, 0.5}, kRed}}},
      {"cropped corner",
       Tile<UICornerRadius_Rectangle>([](auto& e) {
         // Cropping a 200 by 100 picture to a square about its centre keeps the middle half, here
         // the second and third of four columns. That is why the left edge is green, the right
         // edge blue, and neither red end shows.
         e.template GetComponent<RawImage>()->SetTexture(Strip({kRed, kGreen, kBlue, kRed}));
         e.AdaptTextureSize(200, 100, TextureSizeAdaptStyle::Center);
         e.SetCornerRadius(0.8f);
         e.SetCornerPosInfo({true, false, true, false, false});
       }).Tint(kWhite),
       {{{0.03, 0.03}, kNothing}, {{0.03, 0.97}, kGreen}, {{0.97, 0.03}, kBlue}}},
      {"circle", Tile<CircleImage>(), {{{0.1, 0.1}, kNothing}, {{0.05, 0.5}, kRed}}},
      {"window",
       Tile<UIMask>([](auto& e) {
         // These are fractions of the whole screen, not of the tile. As the thirteenth case in a
         // grid of four columns, the tile has its centre at about 0.147 across and 0.397 up,
         // inside 0.1 to 0.18 and 0.38 to 0.42. Adding or removing a case before this one moves
         // the tile, and the window then needs new numbers.
         e.SetRectMask({0.1f, 0.18f, 0.42f, 0.38f});
       }),
       {{{0.5, 0.5}, kNothing}, {{0.1, 0.5}, kRed}}},
      {"progress",
       Tile<UIProgressMask>([](auto& e) {
         // The mask cuts the tile's own graphic. Filled from the top to 0.3, it still shows at
         // 0.25 and no longer at 0.35.
         e.foreground = e.template GetComponent<Graphic>();
         e.direction = UIProgressMask::DirectionType::Top_To_Bottom;
         e.SetValue(0.3f);
       }),
       {{{0.5, 0.25}, kRed}, {{0.5, 0.35}, kNothing}}},
      {"sector",
       Tile<UIFillAmount>([](auto& e) { e.SetAmount(0.25f, 0.6f); }),
       {{{0.75, 0.25}, kNothing}, {{0.75, 0.75}, kRed}, {{0.1, 0.4}, kRed}}},
      {"arc",
       Tile<UIFillAmount_RoundCorner>([](auto& e) {
         // A half turn from the top, as a ring between 0.6 and 1 of the radius. Its start is
         // rounded by a circle of radius 0.1 about (0.5, 0.1): (0.45, 0.11) lies before the start
         // but within that circle, while (0.42, 0.03) is still between the two radii and is left
         // out only by the rounding.
         e.SetAmount(0, 0.5f);
         e.SetRadius(1, 0.6f);
       }),
       {{{0.9, 0.5}, kRed},
        {{0.45, 0.11}, kRed},
        {{0.42, 0.03}, kNothing},
        {{0.5, 0.5}, kNothing},
        {{0.1, 0.5}, kNothing}}},
      {"grey text",
       Value("Aa", 130, theme::kCoral).With<UIGray>(),
       {{{0.29, 0.57}, {0.54f, 0.54f, 0.54f}}, {{0.42, 0.34}, kNothing}}},
  };
  Show([&] {
    Nodes tiles;
    for (Case each : cases) {
      // The name is what CanvasRect later uses to find the tile, so it has to be unique among the
      // cases.
      tiles.push_back(Stack({each.tile.Fill().Name(each.name)}));
    }
    return Nodes{Grid(4, Vec2(230), tiles).Gap(24).At(Anchor::UpperCenter, 0, 280)};
  });
  // The flow light moves with time, so its expected pixels, lit at 0.25 and plain at 0.75, hold
  // for this wait and may not for another.
  RunSeconds(0.25);

  const Bitmap shot = TakeShot("effects");
  for (const Case& each : cases) {
    const Rect tile = CanvasRect(each.name);
    for (const auto& [point, color] : each.pixels) {
      EXPECT_TRUE(Shows(shot, tile.min() + point * tile.size(), color))
          << each.name << " at " << point.x << ", " << point.y;
    }
  }
  EXPECT_EQ(Log::errorCount(), 0);
}

TEST_F(EffectsTest, AMaterialIsWrittenBeforeRenderingFollowsItsObjectAndGoesWithItsEffect) {
  Ref<UIFillAmount> fill;
  Ref<RawImage> picture;
  Show([&] { return Nodes{Picture().Size(100).As(picture).As(fill)}; });
  const Ref<Material> material = picture->material();
  // The value is clamped to 0, but the material keeps its old 1 until a frame has run.
  fill->SetFillAmount(-3);
  EXPECT_EQ(material->GetFloat("_FillAmount"), 1);
  RunFrames();
  EXPECT_EQ(material->GetFloat("_FillAmount"), 0);
  picture->rectTransform()->SetAnchoredPosition({40, 0});
  RunFrames();
  EXPECT_NEAR(material->GetVector("_FillCenter").x, 40, 0.01);

  // With another material on the picture first, destroying the effect must take away its own
  // material and leave the new one in place.
  picture->SetMaterial(UIGray::SharedMaterial());
  Destroy(fill);
  RunFrames(2);
  EXPECT_FALSE(material);
  EXPECT_EQ(picture->material(), UIGray::SharedMaterial());
}

TEST_F(EffectsTest, CropsSharedReplacementAndTheMasksWindow) {
  Ref<UICornerRadius> square;
  Ref<UIColorReplacement> replacement;
  Ref<UICornerRadius_Rectangle> wide;
  Ref<UIMask> mask;
  Show([&] {
    return Nodes{Picture().As(replacement).As(square), Picture().Size(200, 100).As(wide), Box(kRed).As(mask)};
  });

  // A picture of 100 by 200 on a square shows half its height, hence the scale of 0.5. A size with
  // a zero in it falls back to the whole texture, scale 1 and offset 0.
  square->AdaptTextureSize(100, 200, TextureSizeAdaptStyle::Top);
  EXPECT_EQ(square->GetTexSampleST(), Vec4(1, 0.5, 0, 0.25));
  square->AdaptTextureSize(0, 100, TextureSizeAdaptStyle::Top);
  EXPECT_EQ(square->GetTexSampleST(), Vec4(1, 1, 0, 0));
  wide->AdaptTextureSize(100, 100, TextureSizeAdaptStyle::Top);
  EXPECT_EQ(wide->GetTexSampleST(), Vec4(1, 0.5, 0, 0.5));

  // Both effects sit on the same picture. Switching replacement on through one is seen by the
  // other, and the replacement effect has no material of its own.
  replacement->SetReplacementEnable(true);
  EXPECT_TRUE(square->replacementEnable());
  EXPECT_FALSE(replacement->material());

  mask->SetRectMask({0.2f, 0.8f, 0.6f, 0.4f});
  // The middle of the screen falls in the window, where the pointer passes through the box; a
  // point near the top still hits it.
  EXPECT_FALSE(EventSystem::IsPointOverUi({324, 576}));
  EXPECT_TRUE(EventSystem::IsPointOverUi({324, 100}));
}

}  // namespace
}  // namespace hueloom::test
