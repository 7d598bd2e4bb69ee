// Which frames are drawn, and where: a frame that would not differ is not drawn, one that would draws only
// where what changed was and is, and a still bottom under moving layers is drawn from an image of it.
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "driver_calls.h"
#include "engine/input/screen.h"
#include "render_fixture.h"

namespace hueloom::test {
namespace {

// A full-screen mesh of many shaded, see-through triangles: enough that an image of it pays.
MeshRenderer* AddShadedGrid() {
  constexpr int kCells = 60;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (int y = 0; y <= kCells; ++y) {
    for (int x = 0; x <= kCells; ++x) {
      const auto shade = [](int step) { return static_cast<uint8_t>(step * 37 % 256); };
      vertices.push_back({.position = Vec3(x * 4.0f / kCells - 2, y * 8.0f / kCells - 4, 0),
                          .color = {shade(x), shade(y), shade(x + y), static_cast<uint8_t>(90 + x)}});
      if (x == kCells || y == kCells) continue;
      const auto corner = static_cast<uint32_t>(y * (kCells + 1) + x);
      indices.insert(indices.end(), {corner, corner + kCells + 1, corner + kCells + 2, corner,
                                     corner + kCells + 2, corner + 1});
    }
  }
  auto* grid = SceneObject::Create("grid")->AddComponent<MeshRenderer>();
  grid->mesh = Mesh::Create();
  grid->mesh->Set(vertices, indices);
  grid->sharedMaterial = Material::Create(Shader::Define("Shaded", R"(
@blend alpha
@fragment
uniform vec4 _Tint;
void main() { o_color = v_color * _Tint; }
)"));
  grid->sharedMaterial->SetColor("_Tint", Color::White());
  return grid;
}

TEST_F(RenderTest, AFrameIsDrawnOnlyWhenItWouldDiffer) {
  MeshRenderer* quad = AddQuad(kRed);
  Texture2D* texture = Texture2D::Create(2, 2);
  Texture2D* own = Texture2D::Create(1, 1);
  own->SetPixel(0, 0, kGreen);
  own->Apply();
  Camera* feed = AddCamera();
  feed->targetTexture = RenderTexture::Create(8, 8);
  feed->cullingMask = 0;
  const std::pair<const char*, Action> changes[] = {
      {"first frame", [] {}},
      {"pose", [&] { quad->transform()->SetLocalScale(2); }},
      {"uniform", [&] { quad->sharedMaterial->SetColor("_Tint", Color::White()); }},
      {"keyword", [&] { quad->sharedMaterial->EnableKeyword("SWAP"); }},
      {"global texture", [&] { Shader::SetGlobalTexture("_MainTex", texture); }},
      {"texels", [&] { texture->Apply(); }},
      {"own texture", [&] { quad->sharedMaterial->SetMainTexture(own); }},
      // The material still names it; a draw then reads white.
      {"its texture destroyed", [&] { DestroyImmediate(own); }},
      {"camera texture", [&] { quad->sharedMaterial->SetMainTexture(feed->targetTexture); }},
      {"its contents", [&] { feed->backgroundColor = Color::White(); }},
      {"camera", [&] { m_camera->orthographicSize = 3; }},
      {"exposed window", [] { RenderLoop::Invalidate(); }},
      {"removal", [&] { DestroyImmediate(quad); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(RenderLoop::DrawFrame()) << what;
    EXPECT_TRUE(SameColours(RenderLoop::ReadScreen(), RenderLoop::Screenshot())) << what;
    EXPECT_FALSE(RenderLoop::DrawFrame()) << what;
  }
}

// The screen keeps its pixels, so a frame draws only where what changed was and is.
TEST_F(RenderTest, AFrameDrawsOnlyWhereTheDrawsThatChangedReachBeforeAndAfter) {
  MeshRenderer* moving = AddQuad(kRed, {-2, 0, 0});
  AddQuad(kGreen, {2, 2, 0});
  const auto pixels = [&](Vec2 low, Vec2 high) {
    const Vec2i from = m_camera->WorldToScreenPoint(Vec3(low, 0));
    const Vec2i to = m_camera->WorldToScreenPoint(Vec3(high, 0));
    return PixelRect{from.x, from.y, to.x, to.y};
  };
  const Vec2i size = Screen::size();
  const PixelRect whole{0, 0, size.x, size.y};
  ASSERT_TRUE(RenderLoop::DrawFrame());
  EXPECT_EQ(RenderLoop::damage(), whole);

  moving->transform()->SetLocalPosition({-2, -1, 0});
  ASSERT_TRUE(RenderLoop::DrawFrame());
  const PixelRect damage = RenderLoop::damage();
  const PixelRect swept = pixels({-2.5f, -1.5f}, {-1.5f, 0.5f});
  EXPECT_EQ(damage.Union(swept), damage);
  const PixelRect padded{swept.x0 - 3, swept.y0 - 3, swept.x1 + 3, swept.y1 + 3};
  EXPECT_EQ(padded.Union(damage), padded);
  EXPECT_FALSE(damage.Overlaps(pixels({1.5f, 1.5f}, {2.5f, 2.5f})));
  EXPECT_TRUE(SameColours(RenderLoop::ReadScreen(), RenderLoop::Screenshot()));

  // What moves everything draws everything.
  m_camera->transform()->SetLocalPosition({0.5f, 0, -10});
  ASSERT_TRUE(RenderLoop::DrawFrame());
  EXPECT_EQ(RenderLoop::damage(), whole);
  EXPECT_TRUE(SameColours(RenderLoop::ReadScreen(), RenderLoop::Screenshot()));
}

// Three squares side by side in a mesh of their own, drawn as parts of it, as a canvas's batches are: each
// part its first index and count.
struct SquaresInParts : DrawSource {
  explicit SquaresInParts(std::vector<std::pair<uint32_t, uint32_t>> parts) : parts(std::move(parts)) {
    material->SetColor("_Tint", Color::White());
    SetVisible(true);
  }
  void Submit(const Camera&, DrawList& draws) override {
    for (const auto& [first, count] : parts) {
      draws.push_back({.mesh = mesh, .material = material, .firstIndex = first, .indexCount = count});
    }
  }
  // The squares' colours, and the squares that the indices take, in order.
  void Build(std::array<Color32, 3> colours, const std::vector<uint32_t>& taken = {0, 1, 2}) {
    std::vector<Vertex> vertices;
    for (int square = 0; square < 3; ++square) {
      for (const Vec2 offset : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back(
            {.position = Vec3(square * 2 - 2.5f + offset.x, offset.y - 0.5f, 0), .color = colours[square]});
      }
    }
    std::vector<uint32_t> indices;
    for (const uint32_t square : taken) {
      const uint32_t corner = square * 4;
      indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    mesh->Set(vertices, indices);
  }

  std::vector<std::pair<uint32_t, uint32_t>> parts;
  Ref<Mesh> mesh = Mesh::Create();
  Ref<Material> material = Material::Create(Shader::Define("Coloured", R"(
@fragment
uniform vec4 _Tint;
void main() { o_color = v_color * _Tint; }
)"));
};

// A draw of a part of a mesh, as a canvas batch is, whose triangles change one by one: the frame draws
// where those that changed were and are, and a change to the draw as a whole draws all of it.
TEST_F(RenderTest, AFrameDrawsOnlyTheTrianglesThatChangedInAPartOfAMesh) {
  SquaresInParts part({{0, 12}});
  part.Build({kRed, kGreen, kGreen});
  const auto pixels = [&](float left, float right) {
    const Vec2i from = m_camera->WorldToScreenPoint({left, -0.5f, 0});
    const Vec2i to = m_camera->WorldToScreenPoint({right, 0.5f, 0});
    return PixelRect{from.x, from.y, to.x, to.y};
  };
  ASSERT_TRUE(RenderLoop::DrawFrame());

  part.Build({kBlue, kGreen, kGreen});
  ASSERT_TRUE(RenderLoop::DrawFrame());
  const PixelRect first = pixels(-2.5f, -1.5f);
  const PixelRect padded{first.x0 - 3, first.y0 - 3, first.x1 + 3, first.y1 + 3};
  EXPECT_EQ(RenderLoop::damage().Union(first), RenderLoop::damage());
  EXPECT_EQ(padded.Union(RenderLoop::damage()), padded);
  EXPECT_TRUE(SameColours(RenderLoop::ReadScreen(), RenderLoop::Screenshot()));
  EXPECT_EQ(ShownAt({-2, 0}), kBlue);

  part.material->SetColor("_Tint", Color{1, 1, 1, 0.5f});
  ASSERT_TRUE(RenderLoop::DrawFrame());
  const PixelRect both = pixels(-2.5f, 0.5f);
  EXPECT_EQ(RenderLoop::damage().Union(both), RenderLoop::damage());
  EXPECT_TRUE(SameColours(RenderLoop::ReadScreen(), RenderLoop::Screenshot()));
}

// Two draws of parts of one mesh, as a canvas's batches are, after a change that keeps the mesh's size: a
// part that the change leaves alone keeps its measure, and one whose indices or vertices it touches is drawn
// anew.
TEST_F(RenderTest, APartOfAMeshIsRedrawnWhenTheIndicesOrVerticesItTakesChange) {
  const struct {
    std::string_view change;
    std::array<Color32, 3> colours;
    std::vector<uint32_t> taken;
  } kCases[] = {
      {"the other part's vertices", {kRed, kBlue, kGreen}, {0, 1}},
      {"a vertex that the part names", {kBlue, kGreen, kGreen}, {0, 1}},
      {"the part's indices", {kRed, kGreen, kBlue}, {2, 1}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.change);
    SquaresInParts parts({{0, 6}, {6, 6}});
    parts.Build({kRed, kGreen, kBlue}, {0, 1});
    ASSERT_TRUE(RenderLoop::DrawFrame());
    parts.Build(test.colours, test.taken);
    ASSERT_TRUE(RenderLoop::DrawFrame());
    EXPECT_TRUE(SameColours(RenderLoop::ReadScreen(), RenderLoop::Screenshot()));
    ASSERT_TRUE(parts.mesh->lastChange());
  }
}

// Translucent layers at the bottom, under two cameras, which frames that move only the top copy from an
// image, and a change beneath which they follow.
TEST_F(RenderTest, AStillBottomIsKeptAsAnImageThatLooksTheSameAndFollowsChanges) {
  MeshRenderer* bottom = AddShadedGrid();
  m_camera->cullingMask = ~Layers::Mask(3);
  // Over it, a camera of its own that does not clear, with a still veil and the quad that moves.
  Camera* over = AddCamera();
  over->depth = 1;
  over->clearFlags = Camera::ClearFlags::Nothing;
  over->cullingMask = Layers::Mask(3);
  MeshRenderer* veil = AddQuad(kGreen);
  veil->sharedMaterial = bottom->sharedMaterial;
  veil->transform()->SetLocalScale({3, 6, 1});
  MeshRenderer* top = AddQuad(kGreen);
  top->sortingOrder = 1;
  for (MeshRenderer* renderer : {veil, top}) renderer->sceneObject()->SetLayer(3);

  ASSERT_TRUE(RenderLoop::DrawFrame());
  for (int frame = 1; frame <= 6; ++frame) {
    top->transform()->SetLocalPosition({0.1f * frame, -0.2f * frame, 0});
    if (frame == 4) bottom->sharedMaterial->SetColor("_Tint", Color{1, 1, 1, 0.5f});
    ASSERT_TRUE(RenderLoop::DrawFrame());
    const Bitmap shown = RenderLoop::ReadScreen();
    // Drawn on the same screen, as a texture may round a blend otherwise.
    RenderLoop::Invalidate();
    ASSERT_TRUE(RenderLoop::DrawFrame());
    EXPECT_TRUE(SameColours(shown, RenderLoop::ReadScreen())) << "frame " << frame;
  }
}

// Two clocks that tick in turn, one over the grid and one beside it, below the first: the image holds the
// grid alone, taken once, not the lower clock at each tick of the upper one.
TEST_F(RenderTest, AnImageOfTheBottomLeavesOutWhatChangedInTheFrameBefore) {
  MeshRenderer* grid = AddShadedGrid();
  grid->transform()->SetLocalScale({0.5f, 1, 1});
  grid->transform()->SetLocalPosition({1, 0, 0});
  MeshRenderer* beside = AddQuad(kRed, {-1, 0, 0});
  beside->sortingOrder = 1;
  MeshRenderer* over = AddQuad(kGreen, {1, 0, 0});
  over->sortingOrder = 2;
  ASSERT_TRUE(RenderLoop::DrawFrame());
  const PixelRect whole{0, 0, Screen::size().x, Screen::size().y};
  int drawnWhole = 0;
  for (int tick = 1; tick <= 12; ++tick) {
    MeshRenderer* clock = tick % 2 ? beside : over;
    clock->transform()->SetLocalPosition(clock->transform()->localPosition() +
                                         Vec3(0, tick % 4 < 2 ? 0.1f : -0.1f, 0));
    ASSERT_TRUE(RenderLoop::DrawFrame());
    drawnWhole += RenderLoop::damage() == whole;
  }
  EXPECT_LE(drawnWhole, 1);
  const Bitmap shown = RenderLoop::ReadScreen();
  RenderLoop::Invalidate();
  ASSERT_TRUE(RenderLoop::DrawFrame());
  EXPECT_TRUE(SameColours(shown, RenderLoop::ReadScreen()));
}

// A copy of rows from a texture onto a square of the screen, inside a scissor, whose rows start at another
// row of the texture at each frame and wrap round its end, so that the frame changes only there.
// Beneath it a quad, over it another. Where nothing above depends on what lies beneath, the frame leaves the
// copy's pixels uncleared; a quad beneath that marks the stencil, which the quad above draws by, is drawn.
TEST_F(RenderTest, ACopyOfRowsOverAFramesDamageHidesOnlyWhatNothingAboveReads) {
  struct Layers : DrawSource {
    Layers() { SetVisible(true); }
    void Submit(const Camera&, DrawList& draws) override {
      draws.push_back(
          {.mesh = Mesh::Quad(), .material = beneath, .localToWorld = glm::scale(Mat4(1), Vec3(3))});
      draws.push_back({.mesh = copy,
                       .material = copying,
                       .mainTexture = rows.get(),
                       .scissor = Rect{214, 466, 220, 220},
                       .sortingOrder = 1});
      draws.push_back({.mesh = Mesh::Quad(),
                       .material = above,
                       .localToWorld = glm::scale(Mat4(1), Vec3(4)),
                       .sortingOrder = 2});
    }
    // The square from -1 to 1, whose bottom left takes texel row `row` of 256.
    void Place(int row) {
      const float v = static_cast<float>(row) / 256;
      std::vector<Vertex> vertices;
      for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        vertices.push_back(
            {.position = Vec3(corner, 0), .uv = Vec2(corner.x + 1, corner.y + 1) * 0.45f + Vec2(0, v)});
      const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
      copy->Set(vertices, indices);
    }
    Ref<Mesh> copy = Mesh::Create();
    Ref<RenderTexture> rows = RenderTexture::Create(256, 256);
    Ref<Material> copying = Material::Create("Engine/Copy");
    Ref<Material> beneath;
    Ref<Material> above;
  };
  const struct {
    std::string_view beneath;
    std::string_view above;
    bool hides;
  } kCases[] = {
      {"@fragment\nvoid main() { o_color = vec4(1.0, 0.0, 0.0, 1.0); }\n",
       "@blend alpha\n@fragment\nvoid main() { o_color = vec4(0.0, 1.0, 0.0, 0.5); }\n", true},
      {"@stencil always 1 replace\n@fragment\nvoid main() { o_color = vec4(1.0, 0.0, 0.0, 1.0); }\n",
       "@stencil equal 1 keep\n@fragment\nvoid main() { o_color = vec4(0.0, 1.0, 0.0, 1.0); }\n", false},
  };
  int shader = 0;
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.hides ? "plain" : "stencilled");
    Layers layers;
    layers.copying->SetCopiesRows(true);
    layers.beneath = Material::Create(Shader::Define("Beneath" + std::to_string(shader), test.beneath));
    layers.above = Material::Create(Shader::Define("Above" + std::to_string(shader++), test.above));
    Graphics::Blit(Texture2D::FromBitmap(Patterned(256, 256, 7)).get(), layers.rows.get());
    layers.Place(0);
    ASSERT_TRUE(RenderLoop::DrawFrame());
    for (int frame = 1; frame <= 4; ++frame) {
      layers.Place(frame * 29);
      {
        const DriverCalls calls;
        ASSERT_TRUE(RenderLoop::DrawFrame());
        EXPECT_EQ(calls.colourClears == 0, test.hides) << "frame " << frame;
      }
      EXPECT_EQ(RenderLoop::damage(), (PixelRect{214, 466, 434, 686})) << "frame " << frame;
      const Bitmap shown = RenderLoop::ReadScreen();
      RenderLoop::Invalidate();
      ASSERT_TRUE(RenderLoop::DrawFrame());
      EXPECT_TRUE(SameColours(shown, RenderLoop::ReadScreen())) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace hueloom::test
