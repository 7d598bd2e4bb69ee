/*
 * Runs mesh effects on hand-made squares, where the expected corners can be worked out on paper,
 * and then shows them on real text for a screenshot. The last test also follows an underline as
 * its text grows with each tap.
 */
#include "tile.h"
#include "widgets/text_effects/mesh_effects.h"
#include "widgets/text_effects/my_under_line.h"

namespace hueloom::test {
namespace {

using namespace kit;
using TextEffectsTest = WidgetTest;

// Squares of 20 centred on these x.
VertexHelper Squares(const std::vector<float>& centres) {
  VertexHelper mesh;
  for (const float x : centres) mesh.AddQuad({x - 10, -10, 20, 20}, Color32{});
  return mesh;
}

// Vertices 0 and 2 of a quad are opposite corners, so their mean is the centre however the quad is
// turned. This holds for meshes with four vertices a quad, not for what UIOutline leaves.
testing::AssertionResult IsCentredOn(const VertexHelper& mesh, int quad, Vec2 wanted) {
  const auto first = 4 * static_cast<std::size_t>(quad);
  const Vec2 centre = (mesh.vertices[first].position + mesh.vertices[first + 2].position) / 2.0f;
  return testing::AssertionResult(glm::distance(centre, wanted) < 0.1f) << centre.x << ", " << centre.y;
}

TEST_F(TextEffectsTest, AnArcIsTheSameWhereverTheTextsOriginIs) {
  JEffectText arc;
  arc.CenterY = 290;
  // The squares reach 400 to either side of `middle`, and the square root of 400² + 300² is 500.
  // Running it again 400 further right must give the same shape, only moved.
  for (const float middle : {0.0f, 400.0f}) {
    // Half the width is 400 and the centre lies 300 below, so the radius is 500 and the arc rises by 200.
    VertexHelper mesh = Squares({middle - 390, middle - 200, middle, middle + 200, middle + 390});
    arc.ModifyMesh(mesh);
    EXPECT_TRUE(IsCentredOn(mesh, 2, {middle, 100}));
    EXPECT_TRUE(IsCentredOn(mesh, 1, {middle - 246.6f, 41.7f}));
    EXPECT_TRUE(IsCentredOn(mesh, 3, {middle + 246.6f, 41.7f}));
  }
}

TEST_F(TextEffectsTest, ACircleTurnsEachCharacterAndAnOutlineGoesBehindInEightDirections) {
  CircleText circle;
  circle.radius = 100;
  circle.spaceCoff = 2;
  // The angle is x * spaceCoff / radius, so 25π * 2 / 100 is π/2, a quarter turn clockwise.
  VertexHelper mesh = Squares({0, 25 * kPi});
  circle.ModifyMesh(mesh);
  EXPECT_TRUE(IsCentredOn(mesh, 0, {0, 0}));
  // The quarter turn puts the second square's centre at (100, -100). Its top left corner, (-10,
  // 10) from the centre, turns to (10, 10) and so lands on (110, -90).
  EXPECT_LT(glm::distance(mesh.vertices[4].position, Vec3(110, -90, 0)), 0.01) << "its top faces right";

  UIOutline outline;
  outline.effectDistance = {2, 4};
  outline.bevelAngleCoefficient = 0.5f;
  mesh = Squares({0});
  outline.ModifyMesh(mesh);
  // Diagonal copies move by the full distance and straight ones by half of it, the bevel
  // coefficient. The unmoved original comes last, so it is drawn over the eight copies.
  const Vec2 offsets[] = {{2, 4}, {1, 0}, {2, -4}, {0, 2}, {-2, 4}, {-1, 0}, {-2, -4}, {0, -2}, {0, 0}};
  ASSERT_EQ(mesh.indices.size(), 9u * 6);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(Vec2(mesh.vertices[6 * static_cast<std::size_t>(i)].position), Vec2(-10, 10) + offsets[i]) << i;
}

TEST_F(TextEffectsTest, AnUnderlineFollowsItsTextUpToTheTextsRectangle) {
  Ref<MyText> text;
  Ref<MyUnderLine> line;
  Ref<Button> button;
  Show([&] {
    Node label = Stack().As(text).Tint(theme::kInk).FontSize(60).Size(700, 200);
    Node link = Stack({label, Box(theme::kCoral).Size(0, 6).At(Anchor::MiddleCenter, 0, -44).As(line)});
    line->myText = text;
    return Nodes{Column({
                            Value("A rainbow of little pieces", 70).With<JEffectText>([](auto& arc) {
                              arc.CenterY = 1200;
                            }),
                            Value("Round and round it goes", 70).With<CircleText>([](auto& circle) {
                              circle.radius = 500;
                            }),
                            Space(60),
                            Value("Outlined", 120, theme::kGold).With<UIOutline>([](auto& outline) {
                              outline.effectColor = theme::kInk;
                              outline.effectDistance = {4, 4};
                            }),
                            link.Height(200).Clickable().As("link", button),
                        })
                     .Gap(100)};
  });
  // Each tap makes the text longer, so the same button drives both the short case and the
  // overflowing one.
  button->onClick.Add([&] { text->SetText(text->text() + "Tap me! "); });

  TapNode("link");
  RunFrames(2);
  EXPECT_GT(text->preferredWidth(), 100);
  // After one tap the text fits, and the line is as wide as the text.
  EXPECT_EQ(line->rectTransform()->size().x, text->preferredWidth());
  TakeShot("text_effects");
  for (int i = 0; i < 3; ++i) TapNode("link");
  RunFrames(2);
  // Four pieces of text are wider than the label, so the line stops at the label's width of 700.
  EXPECT_EQ(line->rectTransform()->size().x, 700);
}

}  // namespace
}  // namespace hueloom::test
