// What a camera draws: its order and layers, where a uniform comes from, passes and programs.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "render_fixture.h"

namespace hueloom::test {
namespace {

TEST_F(RenderTest, DrawsBySortingOrderThenFarToNearAndOnlyTheCamerasLayers) {
  MeshRenderer* nearer = AddQuad(kRed, {1, 2, 0});
  MeshRenderer* farther = AddQuad(kGreen, {1, 2, 1});
  EXPECT_EQ(ShownAt({1, 2}), kRed);
  EXPECT_EQ(ShownAt({1, -2}), kBlue);
  farther->sortingOrder = 1;
  EXPECT_EQ(ShownAt({1, 2}), kGreen);
  farther->sceneObject()->SetLayer(3);
  m_camera->cullingMask = ~Layers::Mask(3);
  EXPECT_EQ(ShownAt({1, 2}), kRed);
  nearer->SetEnabled(false);
  EXPECT_EQ(ShownAt({1, 2}), kBlue);
}

TEST_F(RenderTest, AUniformComesFromTheMaterialThenTheGlobalsThenTheShader) {
  MeshRenderer* quad = AddQuad(kRed);
  Material* material = quad->sharedMaterial = Material::Create("Tinted");
  EXPECT_EQ(ShownAt({0, 0}), kRed);
  Shader::SetGlobalColor("_Tint", kGreen.ToColor());
  EXPECT_EQ(ShownAt({0, 0}), kGreen);
  material->SetColor("_Tint", kBlue.ToColor());
  material->EnableKeyword("SWAP");
  EXPECT_EQ(ShownAt({0, 0}), kRed);
}

TEST_F(RenderTest, PassesShareAStencilAndAFilterMakesTheFinalImage) {
  struct Swap : Component, ImageFilter {
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
      Material* material = Material::Create("Tinted");
      material->SetColor("_Tint", Color::White());
      material->EnableKeyword("SWAP");
      Graphics::Blit(source, destination, material);
    }
  };
  AddQuad(kRed)->sharedMaterial = Material::Create(Shader::Define("Stencilled", R"(
@pass
@stencil always 1 replace
@colormask off
@fragment
void main() { if (v_uv.x < 0.5) discard; o_color = vec4(1.0); }
@pass
@stencil equal 1 keep
@fragment
void main() { o_color = vec4(0.0, 1.0, 0.0, 1.0); }
)"));
  m_camera->sceneObject()->AddComponent<Swap>();
  EXPECT_EQ(ShownAt({0.25f, 0}), kGreen);
  EXPECT_EQ(ShownAt({-0.25f, 0}), kRed);
}

// The driver keeps every program's code for good, so passes of the same text share one, each drawn in its own
// state; another text or another set of keywords is another program.
TEST_F(RenderTest, PassesOfTheSameTextShareAProgramAndKeepTheirOwnState) {
  constexpr std::string_view kQuarterRed =
      "@fragment\nvoid main() { o_color = vec4(0.25, 0.0, 0.0, 1.0); }\n";
  Shader* twice = Shader::Define("Twice", fmt::format("@pass\n{0}@pass\n@blend add\n{0}", kQuarterRed));
  Shader* again = Shader::Define("Again", fmt::format("@pass\n@blend add\n{}", kQuarterRed));
  Shader* other = Shader::Define("Other", "@fragment\nvoid main() { o_color = vec4(0.5); }\n");
  EXPECT_EQ(twice->Program(0, {}), twice->Program(1, {}));
  EXPECT_EQ(again->Program(0, {}), twice->Program(0, {}));
  EXPECT_NE(other->Program(0, {}), twice->Program(0, {}));
  EXPECT_NE(twice->Program(0, {"SWAP"}), twice->Program(0, {}));

  m_camera->backgroundColor = Color::Black();
  AddQuad(kRed)->sharedMaterial = Material::Create(twice);
  EXPECT_EQ(ShownAt({0, 0}), (Color32{128, 0, 0, 255}));
}

TEST_F(RenderTest, ABrokenShaderIsReportedOnceAndDrawsNothing) {
  EXPECT_THROW(Shader::Define("Typo", "@blend sideways\n@fragment\nvoid main() {}"), std::runtime_error);
  AddQuad(kRed)->sharedMaterial = Material::Create(Shader::Define("Broken", "@fragment\nnonsense"));
  EXPECT_EQ(ShownAt({0, 0}), kBlue);
  EXPECT_EQ(ShownAt({0, 0}), kBlue);
  EXPECT_EQ(Log::errorCount(), 1);
}

// A source that stands aside leaves the walk and comes back to the place that it left, while one that
// becomes visible again goes last, as it always has.
TEST(DrawSourceTest, StandingAsideKeepsThePlaceAmongTheVisible) {
  struct Source : DrawSource {
    void Submit(const Camera&, DrawList&) override {}
    void Show(bool visible) { SetVisible(visible); }
    void Aside(bool aside) { SetStandingAside(aside); }
  };
  Source a, b, c, d;
  for (Source* source : {&a, &b, &c, &d}) source->Show(true);
  const auto visible = [] {
    return std::vector<DrawSource*>(DrawSource::Visible().begin(), DrawSource::Visible().end());
  };
  const std::vector<DrawSource*> all{&a, &b, &c, &d};
  ASSERT_EQ(visible(), all);

  b.Aside(true);
  c.Aside(true);
  EXPECT_EQ(visible(), (std::vector<DrawSource*>{&a, &d}));
  c.Aside(false);
  b.Aside(false);
  EXPECT_EQ(visible(), all);

  // Hidden while aside, it does not come back with the walk; shown again, it goes last.
  a.Aside(true);
  a.Show(false);
  a.Aside(false);
  EXPECT_EQ(visible(), (std::vector<DrawSource*>{&b, &c, &d}));
  a.Show(true);
  EXPECT_EQ(visible(), (std::vector<DrawSource*>{&b, &c, &d, &a}));
  d.Aside(true);
  d.Aside(false);
  EXPECT_EQ(visible(), (std::vector<DrawSource*>{&b, &c, &d, &a}));
}

}  // namespace
}  // namespace hueloom::test
