#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "engine/application/frame_phases.h"
#include "engine/assets/asset_request.h"
#include "engine/assets/assets.h"
#include "engine/codec/image.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mip_chain.h"
#include "engine/render/render_loop.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

constexpr std::string_view kTinted = R"(
@default _Tint 1 0 0 1
@fragment
uniform vec4 _Tint;
void main() {
  o_color = _Tint * texture(_MainTex, v_uv);
#ifdef SWAP
  o_color = o_color.bgra;
#endif
}
)";

double ResidentMegabytes(bool anonymousOnly = false) {
  long total = 0;
  long resident = 0;
  long fromFiles = 0;
  std::ifstream("/proc/self/statm") >> total >> resident >> fromFiles;
  if (anonymousOnly) resident -= fromFiles;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Only a plain build reads it: see the tests below.
[[maybe_unused]] double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// A frame's updates compile what is given here, and the resident size is noted as its draws begin.
std::function<void()> g_compileInUpdates;
std::optional<double> g_residentAsDrawsBegin;

const FrameHook kCompileInUpdates(FramePhase::Animation, [] {
  if (!g_compileInUpdates) return;
  std::exchange(g_compileInUpdates, {})();
  g_residentAsDrawsBegin = 0;
});
const FrameHook kNoteAsDrawsBegin(
    FramePhase::Render,
    [] {
      if (g_residentAsDrawsBegin == 0) g_residentAsDrawsBegin = ResidentMegabytes(true);
    },
    -1);

// A board-sized picture, left: its storage goes to the shelf. Answers the storage's GL name.
GLuint ShelvedBoardStorage(const std::function<void(Texture2D*)>& drawn = {}) {
  Texture2D* board = Texture2D::ForRows(2048, 2048);
  board->WriteRows(0, Bitmap(2048, 1));
  board->Bind();
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  if (drawn) drawn(board);
  DestroyImmediate(board);
  FlushDestroyed();
  return static_cast<GLuint>(name);
}

// A page that starts to decode (and never finishes) empties the shelf; the next frame's trim lets the
// storages go.
void EmptyShelf() {
  std::promise<std::optional<DecodedImage>> pixels;
  Texture2D* page = Texture2D::OnDemand(1024, 1024, [&pixels] { return pixels.get_future(); });
  page->Hold();
  RenderLoop::DrawFrameUnseen();
  page->LetGo();
  DestroyImmediate(page);
}

bool SameColours(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (size_t i = 0; i < a.pixels.size(); i += Bitmap::kChannels) {
    if (!std::equal(&a.pixels[i], &a.pixels[i + 3], &b.pixels[i])) return false;
  }
  return true;
}

class RenderTest : public GraphicsTest {
 protected:
  static Camera* AddCamera() {
    auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->backgroundColor = kBlue.ToColor();
    return camera;
  }

  static MeshRenderer* AddQuad(Color32 color, Vec3 position = Vec3(0)) {
    auto* quad = SceneObject::Create("quad")->AddComponent<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    quad->sharedMaterial = Material::Create(Shader::Define("Tinted", kTinted));
    quad->sharedMaterial->SetColor("_Tint", color.ToColor());
    quad->transform()->SetLocalPosition(position);
    return quad;
  }

  Color32 ShownAt(Vec2 world) const {
    const Bitmap shot = RenderLoop::Screenshot();
    const Vec2i pixel = m_camera->WorldToScreenPoint(Vec3(world, 0));
    const uint8_t* rgba = shot.At(pixel.x, shot.height - 1 - pixel.y);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }

  // A full-screen mesh of many shaded, see-through triangles: enough that an image of it pays.
  static MeshRenderer* AddShadedGrid() {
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
    MeshRenderer* grid = AddQuad(kRed);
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

  static Ref<Texture2D> ReadBack(RenderTexture* source) {
    const ActiveTargetScope scope(source);
    Ref<Texture2D> copy = Texture2D::Create(source->width(), source->height());
    copy->ReadPixels(Rect::FromMinMax({0, 0}, source->size()));
    return copy;
  }

  Camera* m_camera = AddCamera();
};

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

// A draw of a part of a mesh, as a canvas batch is, whose triangles change one by one: the frame draws
// where those that changed were and are, and a change to the draw as a whole draws all of it.
TEST_F(RenderTest, AFrameDrawsOnlyTheTrianglesThatChangedInAPartOfAMesh) {
  struct Part : DrawSource {
    Ref<Mesh> mesh = Mesh::Create();
    Ref<Material> material = Material::Create(Shader::Define("Coloured", R"(
@fragment
uniform vec4 _Tint;
void main() { o_color = v_color * _Tint; }
)"));
    Part() { SetVisible(true); }
    void Submit(const Camera&, DrawList& draws) override {
      draws.push_back({.mesh = mesh, .material = material, .indexCount = 12});
    }
    // Three squares side by side, of which the draw takes the first two.
    void Build(Color32 first, Color32 second) {
      std::vector<Vertex> vertices;
      std::vector<uint32_t> indices;
      for (int square = 0; square < 3; ++square) {
        const auto corner = static_cast<uint32_t>(vertices.size());
        for (const Vec2 offset : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
          vertices.push_back({.position = Vec3(square * 2 - 2.5f + offset.x, offset.y - 0.5f, 0),
                              .color = square == 0 ? first : second});
        }
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
      }
      mesh->Set(vertices, indices);
    }
  };
  Part part;
  part.material->SetColor("_Tint", Color::White());
  part.Build(kRed, kGreen);
  const auto pixels = [&](float left, float right) {
    const Vec2i from = m_camera->WorldToScreenPoint({left, -0.5f, 0});
    const Vec2i to = m_camera->WorldToScreenPoint({right, 0.5f, 0});
    return PixelRect{from.x, from.y, to.x, to.y};
  };
  ASSERT_TRUE(RenderLoop::DrawFrame());

  part.Build(kBlue, kGreen);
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
  struct Parts : DrawSource {
    Ref<Mesh> mesh = Mesh::Create();
    Ref<Material> material = Material::Create(Shader::Define("Coloured", R"(
@fragment
void main() { o_color = v_color; }
)"));
    Parts() { SetVisible(true); }
    void Submit(const Camera&, DrawList& draws) override {
      draws.push_back({.mesh = mesh, .material = material, .indexCount = 6});
      draws.push_back({.mesh = mesh, .material = material, .firstIndex = 6, .indexCount = 6});
    }
    // Three squares side by side; the draws take the squares that `taken` names.
    void Build(std::array<Color32, 3> colours, std::array<uint32_t, 2> taken) {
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
  };
  const struct {
    std::string_view change;
    std::array<Color32, 3> colours;
    std::array<uint32_t, 2> taken;
  } kCases[] = {
      {"the other part's vertices", {kRed, kBlue, kGreen}, {0, 1}},
      {"a vertex that the part names", {kBlue, kGreen, kGreen}, {0, 1}},
      {"the part's indices", {kRed, kGreen, kBlue}, {2, 1}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.change);
    Parts parts;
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

TEST_F(RenderTest, TexturesKeepTheirOrientationThroughBlitReadBackAndFiles) {
  Bitmap image(1, 2);
  image.pixels = {255, 0, 0, 255, 0, 255, 0, 255};
  Texture2D* texture = Texture2D::Create(4, 4);
  EXPECT_FALSE(texture->LoadImage(AsBytes("not a picture")));
  ASSERT_TRUE(texture->LoadImage(EncodePng(image), true));
  const TemporaryTexture target(1, 2);
  Graphics::Blit(texture, target.get());
  EXPECT_THAT(ReadBack(target.get())->GetPixels32(), testing::ElementsAre(kGreen, kRed));
  EXPECT_EQ(texture->ToBitmap(), image);
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST_F(RenderTest, AReadableTextureIsEncodedAsItReads) {
  // Rows of their own and translucent, so that a flip or an RGB24 texel's unread alpha would show.
  Bitmap image(3, 2);
  image.pixels = {255, 0,  0,  128, 0,  255, 0,  128, 0,  0,   255, 128,
                  10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 0};
  for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    Texture2D* texture = Texture2D::FromBitmap(image, format);
    EXPECT_EQ(DecodeImage(texture->EncodeToPNG()), texture->ToBitmap()) << static_cast<int>(format);
  }
}

TEST_F(RenderTest, MipmapsMadeAheadLookLikeThoseMadeAtUpload) {
  Bitmap image(32, 8);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7919 % 251);
  EXPECT_EQ(SmallerLevels(Bitmap(6, 8)).size(), 3);
  const std::vector<Bitmap> levels = SmallerLevels(image);
  ASSERT_EQ(levels.size(), 5);
  EXPECT_EQ(std::pair(levels.back().width, levels.back().height), std::pair(1, 1));
  Texture2D* own = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  own->SetBitmap(image);
  Texture2D* ahead = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  ahead->SetBitmap(image, levels);
  for (Texture2D* texture : {own, ahead}) texture->SetFilterMode(FilterMode::Trilinear);
  for (int level = 1; level <= 5; ++level) {
    const TemporaryTexture seen(std::max(32 >> level, 1), std::max(8 >> level, 1));
    Graphics::Blit(own, seen.get());
    const std::vector<Color32> expected = ReadBack(seen.get())->GetPixels32();
    Graphics::Blit(ahead, seen.get());
    EXPECT_EQ(ReadBack(seen.get())->GetPixels32(), expected) << level;
  }
}

TEST_F(RenderTest, AnAlphaTextureTakesLaterRegionsAndSamplesAsWhite) {
  Texture2D* glyphs = Texture2D::Create(3, 3, TextureFormat::Alpha8);
  const TemporaryTexture target(3, 3);
  Graphics::Blit(glyphs, target.get());
  glyphs->SetRegion(1, 2, 2, 1, Bytes{10, 20});
  glyphs->SetRegion(2, 2, 2, 1, Bytes{99, 99});  // Does not fit.
  glyphs->Apply();
  Graphics::Blit(glyphs, target.get());
  EXPECT_EQ(ReadBack(target.get())->GetPixel(2, 2), (Color32{255, 255, 255, 20}));
}

TEST_F(RenderTest, ATextureOnTheGpuAloneTakesRegionsStraightThere) {
  Texture2D* glyphs = Texture2D::Create(3, 3, TextureFormat::Alpha8);
  glyphs->WriteRegion(0, 0, 1, 1, Bytes{50});  // Ignored while it keeps its pixels.
  glyphs->Apply(true);
  const TemporaryTexture target(3, 3);
  Graphics::Blit(glyphs, target.get());
  glyphs->WriteRegion(1, 2, 2, 1, Bytes{10, 20});
  glyphs->WriteRegion(2, 2, 2, 1, Bytes{99, 99});  // Does not fit.
  glyphs->WriteRegion(0, 1, 1, 1, Bytes{30});
  Graphics::Blit(glyphs, target.get());
  const Ref<Texture2D> shown = ReadBack(target.get());
  EXPECT_EQ(shown->GetPixel(0, 0).a, 0);
  EXPECT_EQ(shown->GetPixel(2, 2).a, 20);
  EXPECT_EQ(shown->GetPixel(0, 1).a, 30);
}

TEST_F(RenderTest, AMipmappedTextureShowsItsMeanWhenSmallAlsoAfterAChange) {
  Texture2D* texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, true);
  texture->SetFilterMode(FilterMode::Trilinear);
  texture->SetPixels32(std::vector<Color32>(16, kRed));
  texture->Apply();
  const TemporaryTexture target(1, 1);
  Graphics::Blit(texture, target.get());
  EXPECT_EQ(ReadBack(target.get())->GetPixel(0, 0), kRed);

  texture->SetRegion(0, 0, 4, 2, std::vector<uint8_t>(32, 0));
  texture->Apply();
  Graphics::Blit(texture, target.get());
  EXPECT_EQ(ReadBack(target.get())->GetPixel(0, 0), (Color32{128, 0, 0, 128}));
}

TEST_F(RenderTest, ABoardSizedPictureShowsNothingOfTheOneBeforeIt) {
  // Pictures of this size pass their storage on to the next of the same shape.
  Bitmap image(2048, 2048);
  const auto fill = [&image](Color32 color) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) std::memcpy(&image.pixels[i], &color, 4);
  };
  const auto destroy = [](Texture2D* texture) {
    DestroyImmediate(texture);
    FlushDestroyed();
  };
  const TemporaryTexture whole(64, 64);
  const TemporaryTexture tiny(1, 1);
  // Its storage is still 4 x 4 when it goes, so it must not be passed on as a picture's.
  Texture2D* resized = Texture2D::Create(4, 4, TextureFormat::RGBA32, true);
  Graphics::Blit(resized, tiny.get());
  fill(kRed);
  resized->SetBitmap(image, true);
  destroy(resized);

  for (const auto& [color, levelsAhead] :
       {std::pair(kRed, false), std::pair(kGreen, true), std::pair(kBlue, false)}) {
    fill(color);
    Texture2D* texture = Texture2D::Create(1, 1, TextureFormat::RGBA32, true);
    if (levelsAhead) {
      texture->SetBitmap(image, SmallerLevels(image), true);
    } else {
      texture->SetBitmap(image, true);
    }
    // Point sampling reads the largest level only; trilinear onto one texel, the smallest.
    for (const auto& [filter, target] :
         {std::pair(FilterMode::Point, whole.get()), std::pair(FilterMode::Trilinear, tiny.get())}) {
      texture->SetFilterMode(filter);
      Graphics::Blit(texture, target);
      EXPECT_THAT(ReadBack(target)->GetPixels32(), testing::Each(color));
    }
    destroy(texture);
  }
}

TEST_F(RenderTest, ABoardsKeptStorageGoesBeforeAnotherLargeTextureIsMade) {
  const TemporaryTexture target(1, 1);
  struct Case {
    const char* what;
    std::function<Texture2D*()> make;
    bool keeps;
  };
  const std::vector<Case> cases{
      {"a thumbnail", [] { return Texture2D::FromBitmap(Bitmap(512, 512), TextureFormat::RGBA32, true); },
       true},
      {"a photograph", [] { return Texture2D::FromBitmap(Bitmap(1024, 1024), TextureFormat::RGBA32, true); },
       false},
      // Gone as soon as its decode starts, before its pixels are beside the kept storage.
      {"a page held",
       [] {
         Texture2D* page = Texture2D::OnDemand(1024, 1024, [] {
           std::promise<std::optional<DecodedImage>> pixels;
           pixels.set_value(DecodedImage{Bitmap(1024, 1024)});
           return pixels.get_future();
         });
         page->Hold();
         return page;
       },
       false},
  };
  for (const Case& next : cases) {
    const GLuint kept = ShelvedBoardStorage();
    ASSERT_TRUE(glIsTexture(kept)) << next.what;
    Texture2D* texture = next.make();
    Graphics::Blit(texture, target.get());
    EXPECT_EQ(glIsTexture(kept) == GL_TRUE, next.keeps) << next.what;
    texture->LetGo();
    Destroy(texture);
    // What is still kept serves the next board of the same shape.
    EXPECT_EQ(ShelvedBoardStorage() == kept, next.keeps) << next.what;
  }
}

TEST_F(RenderTest, AStorageLetGoLeavesMemoryByTheNextFrameThoughAPassQueuedBehindOthersDrewIt) {
  // The driver queues a pass given while it still draws earlier ones apart from the passes after it, here
  // behind four.
  const auto queuedBehindABusyPass = [](Texture2D* board) {
    const TemporaryTexture busy(256, 256);
    const TemporaryTexture texel(1, 1);
    for (int draw = 0; draw < 200; ++draw) Graphics::Blit(Texture2D::White(), busy.get());
    glFlush();
    for (int pass = 0; pass < 3; ++pass) {
      Graphics::Blit(Texture2D::White(), texel.get());
      glFlush();
    }
    Graphics::Blit(board, texel.get());
    glFinish();
  };
  // Every pass drawn once first, so that the driver's compiling them falls outside what is measured.
  queuedBehindABusyPass(Texture2D::White());
  EmptyShelf();
  for (const bool queuedBehind : {false, true}) {
    const std::function<void(Texture2D*)> drawn =
        queuedBehind ? queuedBehindABusyPass : std::function<void(Texture2D*)>();
    // A board's picture, left and then taken off the shelf, and a page on demand let go after its last hold.
    for (const bool page : {false, true}) {
      EmptyShelf();
      RunFrames();
      const double before = ResidentMegabytes();
      Texture2D* held = nullptr;
      if (page) {
        held = Texture2D::OnDemand(
            2048, 2048,
            [] {
              std::promise<std::optional<DecodedImage>> pixels;
              Bitmap image(2048, 2048);
              std::ranges::fill(image.pixels, 128);
              pixels.set_value(DecodedImage{std::move(image)});
              return pixels.get_future();
            },
            true);
        held->Hold();
        held->Bind();
        if (drawn) drawn(held);
        RunFrames();
      } else {
        ShelvedBoardStorage(drawn);
      }
      const double resident = ResidentMegabytes();
      ASSERT_GT(resident - before, 16) << queuedBehind << page;
      if (page) {
        held->LetGo();
        RunFrames(2);
        DestroyImmediate(held);
      } else {
        EmptyShelf();
      }
#ifndef __SANITIZE_ADDRESS__
      // The address sanitizer holds freed blocks back for a while, so only a plain build can tell.
      EXPECT_LT(ResidentMegabytes(), resident - 16) << queuedBehind << page;
#endif
    }
  }
}

// Destroyed at once, a texture lets go of its storage and its pixels then, not with its memory at the end of
// the frame: the finish's film, read and destroyed, stood beside the photograph made from it until then.
TEST_F(RenderTest, ATextureDestroyedAtOnceLetsGoOfItsStorageAtOnce) {
  // The passes that have the driver let go drawn once first, so that their compiling falls outside what is
  // measured.
  Texture2D::LetDeletedStorageGo();
  for (const bool target : {true, false}) {
    RunFrames();
    const double before = ResidentMegabytes(true);
    Texture* texture = nullptr;
    if (target) {
      // The driver may hold a target it drew into for a while after it is deleted.
      RenderTexture* film = RenderTexture::Create(2048, 2048);
      Graphics::Blit(Texture2D::White(), film);
      texture = film;
    } else {
      // Its pixels in memory, and a copy of them on the GPU.
      Texture2D* picture = Texture2D::Create(2048, 2048);
      picture->Apply();
      picture->Bind();
      texture = picture;
    }
    glFinish();
    const double held = ResidentMegabytes(true);
    const double size = target ? 15 : 31;
    ASSERT_GT(held - before, size) << target;
    DestroyImmediate(texture);
    if (target) Texture2D::LetDeletedStorageGo();
    glFinish();
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed blocks back for a while, so only a plain build can tell.
    EXPECT_LT(ResidentMegabytes(true), held - size) << target;
#endif
    FlushDestroyed();
  }
}

TEST_F(RenderTest, ATextureGivenInBandsOfRowsDrawsAsOneGivenWhole) {
  Bitmap image(64, 48);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 37 % 251);
  const TemporaryTexture whole(64, 48);
  const TemporaryTexture tiny(1, 1);
  for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    Texture2D* given = Texture2D::Create(1, 1, format, true);
    given->SetBitmap(image, SmallerLevels(image), true);
    Texture2D* banded = Texture2D::ForRows(64, 48, format);
    for (int top = 0; top < image.height; top += 20) {
      Bitmap rows(64, std::min(20, image.height - top));
      std::copy_n(image.At(0, top), rows.pixels.size(), rows.pixels.data());
      banded->WriteRows(top, rows);
    }
    banded->WriteSmallerLevels(SmallerLevels(image));
    EXPECT_FALSE(banded->isReadable());
    // Point sampling reads the largest level only; trilinear onto one texel, the smallest.
    for (const auto& [filter, target] :
         {std::pair(FilterMode::Point, whole.get()), std::pair(FilterMode::Trilinear, tiny.get())}) {
      std::vector<std::vector<Color32>> drawn;
      for (Texture2D* texture : {given, banded}) {
        texture->SetFilterMode(filter);
        Graphics::Blit(texture, target);
        drawn.push_back(ReadBack(target)->GetPixels32());
      }
      EXPECT_EQ(drawn[0], drawn[1]);
    }
    Destroy(given);
    Destroy(banded);
  }
}

// Rows `top` onwards of `image`, `count` of them, as a decode hands them over.
Bitmap RowsOf(const Bitmap& image, int top, int count) {
  Bitmap rows(image.width, count);
  std::copy_n(image.At(0, top), rows.pixels.size(), rows.pixels.data());
  return rows;
}

TEST_F(RenderTest, ATextureLeavingOutItsLargestLevelDrawsAsTheWholeOneWhereverThatLevelIsNotRead) {
  Bitmap image(64, 48);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 37 % 251);
  Texture2D* given = Texture2D::Create(1, 1, TextureFormat::RGBA32, true);
  given->SetBitmap(image, SmallerLevels(image), true);
  const auto encoded = std::make_shared<const Bytes>(EncodePng(image));
  Texture2D* banded = Texture2D::ForRows(64, 48, TextureFormat::RGBA32, [encoded](auto stream) {
    Jobs::Run([encoded, stream] { stream->Decode(*encoded, {64, 48}, 20); });
  });
  const Bitmap half = HalveOnce(image);
  for (int top = 0; top < half.height; top += 10) {
    banded->WriteRows(top, RowsOf(half, top, std::min(10, half.height - top)));
  }
  banded->WriteSmallerLevels(SmallerLevels(half));
  EXPECT_EQ(banded->levelsLeftOut(), 1);
  EXPECT_EQ(banded->size(), Vec2(64, 48));

  const TemporaryTexture full(64, 48);
  const TemporaryTexture quarter(16, 12);
  const auto drawnAlike = [&](FilterMode filter, RenderTexture* target) {
    std::vector<std::vector<Color32>> drawn;
    for (Texture2D* texture : {given, banded}) {
      texture->SetFilterMode(filter);
      Graphics::Blit(texture, target);
      drawn.push_back(ReadBack(target)->GetPixels32());
    }
    return drawn[0] == drawn[1];
  };
  EXPECT_TRUE(drawnAlike(FilterMode::Trilinear, quarter.get()));
  EXPECT_FALSE(drawnAlike(FilterMode::Point, full.get()));
  // On a stepped clock, the decode is waited for.
  banded->MakeWhole(false);
  EXPECT_EQ(banded->levelsLeftOut(), 0);
  EXPECT_TRUE(drawnAlike(FilterMode::Point, full.get()));
  EXPECT_TRUE(drawnAlike(FilterMode::Trilinear, quarter.get()));
  banded->LeaveOutLargest();
  EXPECT_EQ(banded->levelsLeftOut(), 1);
  EXPECT_TRUE(drawnAlike(FilterMode::Trilinear, quarter.get()));
  Destroy(given);
  Destroy(banded);
}

TEST_F(RenderTest, AStreamedTextureStartsItsDecodeInTheFramesAndItsFirstDrawWaitsForTheRest) {
  Bitmap image(32, 8);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7919 % 251);
  Texture2D* whole = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  whole->SetBitmap(image);
  std::shared_ptr<RowStream> stream;
  Texture2D* streamed =
      Texture2D::Streamed(32, 8, [&stream](std::shared_ptr<RowStream> given) { stream = std::move(given); });
  EXPECT_FALSE(streamed->isReadable());
  RunFrames(2);  // The first frame of all leaves it be.
  ASSERT_TRUE(stream) << "the frames make the storage and start the decode, before any draw";
  stream->Give(0, RowsOf(image, 0, 4));
  RunFrames();
  std::thread decoder([&stream, &image] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stream->Give(4, RowsOf(image, 4, 4));
    stream->Give(0, Bitmap(16, 4));  // Of another width: left out.
    stream->End(SmallerLevels(image));
  });
  for (Texture2D* texture : {whole, streamed}) texture->SetFilterMode(FilterMode::Trilinear);
  for (int level = 0; level <= 5; ++level) {
    const TemporaryTexture seen(std::max(32 >> level, 1), std::max(8 >> level, 1));
    Graphics::Blit(streamed, seen.get());
    if (level == 0) decoder.join();
    const std::vector<Color32> shown = ReadBack(seen.get())->GetPixels32();
    Graphics::Blit(whole, seen.get());
    EXPECT_EQ(shown, ReadBack(seen.get())->GetPixels32()) << level;
  }

  // A decode that fails leaves it transparent at every level, whatever had come.
  Texture2D* failed = Texture2D::Streamed(32, 8, [&image](const std::shared_ptr<RowStream>& given) {
    given->Give(0, RowsOf(image, 0, 8));
    given->End(std::nullopt);
  });
  failed->SetFilterMode(FilterMode::Trilinear);
  for (const int side : {32, 1}) {
    const TemporaryTexture seen(side, side);
    Graphics::Blit(failed, seen.get());
    EXPECT_THAT(ReadBack(seen.get())->GetPixels32(), testing::Each(Color32{0, 0, 0, 0})) << side;
  }
}

TEST_F(RenderTest, ATextureOnDemandIsResidentFromTheFirstHoldUntilTheFrameAfterTheLast) {
  int loads = 0;
  Texture2D* texture = Texture2D::OnDemand(1, 2, [&loads] {
    ++loads;
    std::promise<std::optional<DecodedImage>> decoded;
    DecodedImage pixels{Bitmap(1, 2)};
    pixels.image.pixels = {255, 0, 0, 255, 0, 255, 0, 255};
    decoded.set_value(pixels);
    return decoded.get_future();
  });
  EXPECT_FALSE(texture->isResident());
  const Ref<Sprite> sprite = Sprite::Create(texture, {0, 0, 1, 2});
  RectTransform* shown = RectTransform::Create("shown");
  shown->sceneObject()->AddComponent<Image>()->SetSprite(sprite);
  EXPECT_TRUE(texture->isResident());
  const TemporaryTexture target(1, 2);
  Graphics::Blit(texture, target.get());
  EXPECT_THAT(ReadBack(target.get())->GetPixels32(), testing::ElementsAre(kGreen, kRed));

  // One window hidden as another that shows the same page opens keeps it.
  shown->sceneObject()->SetActive(false);
  RectTransform* next = RectTransform::Create("next");
  next->sceneObject()->AddComponent<Image>()->SetSprite(sprite);
  RunFrames();
  EXPECT_TRUE(texture->isResident());
  next->sceneObject()->SetActive(false);
  EXPECT_TRUE(texture->isResident());
  RunFrames();
  EXPECT_FALSE(texture->isResident());
  EXPECT_EQ(loads, 1);

  // Drawn with nothing holding it, it waits for its pixels.
  Graphics::Blit(texture, target.get());
  EXPECT_THAT(ReadBack(target.get())->GetPixels32(), testing::ElementsAre(kGreen, kRed));
  EXPECT_EQ(loads, 2);
}

// A thumbnail under a window that covers it need not keep its storage, but shows the same when it comes back.
TEST_F(RenderTest, APictureDecodedFromItsBytesLetsItsStorageGoWhenAskedAndNoImageShowsIt) {
  Bitmap picture(1, 2);
  picture.pixels = {255, 0, 0, 255, 0, 255, 0, 255};
  const auto decoded = [&](bool readable) {
    const AssetRequest decode = AssetRequest::DecodeTexture(EncodePng(picture), !readable);
    while (!decode.isDone()) Jobs::WaitUntilIdle(std::chrono::seconds(1));
    return Ref<Texture2D>(decode.asset<Texture2D>());
  };
  const Ref<Texture2D> texture = decoded(false);
  ASSERT_TRUE(texture);
  const TemporaryTexture target(1, 2);
  const auto shown = [&] {
    Graphics::Blit(texture, target.get());
    return ReadBack(target.get())->GetPixels32();
  };
  RectTransform* window = RectTransform::Create("window");
  RawImage* image = window->sceneObject()->AddComponent<RawImage>();
  image->SetTexture(texture);
  EXPECT_THAT(shown(), testing::ElementsAre(kGreen, kRed));

  for (int cover = 0; cover < 2; ++cover) {
    // Hidden alone, as a list's cell waiting for its next picture is, it keeps it.
    window->sceneObject()->SetActive(false);
    RunFrames();
    EXPECT_TRUE(texture->isResident()) << cover;
    texture->LetStorageGo();
    RunFrames();
    EXPECT_FALSE(texture->isResident()) << cover;
    window->sceneObject()->SetActive(true);
    EXPECT_TRUE(texture->isResident()) << cover;
    EXPECT_THAT(shown(), testing::ElementsAre(kGreen, kRed)) << cover;
  }

  // Given another, as a reused cell is, the image leaves it where it is; an image that shows it keeps it.
  image->SetTexture(nullptr);
  RunFrames();
  EXPECT_TRUE(texture->isResident());
  RectTransform::Create("other")->sceneObject()->AddComponent<RawImage>()->SetTexture(texture);
  texture->LetStorageGo();
  RunFrames();
  EXPECT_TRUE(texture->isResident());
  // A texture that may be read keeps its pixels.
  const Ref<Texture2D> readable = decoded(true);
  EXPECT_TRUE(readable->isReadable());
  EXPECT_EQ(readable->GetPixel(0, 0), kGreen);
}

// A badge page held over a finished board would otherwise decode beside the board's storages.
TEST_F(RenderTest, APageHeldBesideABoardSizedStorageDecodesOnceThatGoesOrSoonAfter) {
  enum class Then { BoardLeft, BoardStays, Drawn, HeldAhead };
  for (const Then then : {Then::BoardLeft, Then::BoardStays, Then::Drawn, Then::HeldAhead}) {
    const Ref<Texture2D> board = Texture2D::ForRows(2048, 2048);
    board->WriteRows(0, Bitmap(2048, 1));
    int loads = 0;
    Texture2D* page = Texture2D::OnDemand(2048, 2048, [&loads] {
      ++loads;
      std::promise<std::optional<DecodedImage>> failed;
      failed.set_value(std::nullopt);
      return failed.get_future();
    });
    if (then == Then::HeldAhead) {
      page->HoldAhead();
      EXPECT_EQ(loads, 1);
    } else {
      page->Hold();
      RunFrames(3);
      EXPECT_EQ(loads, 0) << static_cast<int>(then);
    }
    switch (then) {
      case Then::BoardLeft:
        DestroyImmediate(board.get());
        FlushDestroyed();
        RunFrames();
        break;
      case Then::BoardStays:
        RunSeconds(0.5);
        EXPECT_EQ(loads, 0);
        RunSeconds(0.6);
        break;
      case Then::Drawn: {
        const TemporaryTexture seen(4, 4);
        Graphics::Blit(page, seen.get());
        break;
      }
      case Then::HeldAhead:
        break;
    }
    EXPECT_EQ(loads, 1) << static_cast<int>(then);
    EXPECT_TRUE(page->isResident()) << static_cast<int>(then);
    RunFrames();
    EXPECT_EQ(loads, 1) << static_cast<int>(then);
    page->LetGo();
    DestroyImmediate(page);
    if (board) DestroyImmediate(board.get());
    FlushDestroyed();
  }
}

// Held over a finished board, a badge's page comes after the board's storage has gone, band by band into a
// storage of its own, so that no whole decoded copy stands beside that; and it shows what the same page
// decoded whole shows, at every level.
TEST_F(RenderTest, APagePutOffComesBandByBandAndShowsWhatItDecodedWholeShows) {
  Assets::SetRoot(TempDir() / "assets");
  constexpr int kSide = 2048;
  constexpr int kBandRows = 512;
  std::string bands;
  for (int band = 0; band < kSide / kBandRows; ++band) {
    Bitmap rows(kSide, kBandRows);
    for (int y = 0; y < kBandRows; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const int row = band * kBandRows + y;
        uint8_t* texel = rows.At(x, y);
        // Smooth, so that the files are small beside what is measured, and different in every row of 8.
        texel[0] = static_cast<uint8_t>(x >> 3);
        texel[1] = static_cast<uint8_t>(row >> 3);
        texel[2] = static_cast<uint8_t>((x + row) >> 4);
        texel[3] = static_cast<uint8_t>(255 - (x >> 4));
      }
    }
    bands += fmt::format("{}\"page_{}.png\"", band > 0 ? "," : "", band);
    WriteFileSafely(fmt::format("{}/sprites/page_{}.png", Assets::root(), band), EncodePng(rows));
  }
  WriteFileSafely(
      Assets::root() + "/sprites/atlas.json",
      AsBytes(fmt::format(R"({{"pages":["page.png"],"onDemand":[{{"page":"page.png","bands":[{}]}}],
                      "sprites":[{{"name":"badge","x":0,"y":0,"width":{},"height":{}}}]}})",
                          bands, kSide, kSide)));
  auto* const page = dynamic_cast<Texture2D*>(Assets::GetSprite("badge")->texture());
  ASSERT_TRUE(page);
  page->SetFilterMode(FilterMode::Trilinear);
  // Level 0 and the first levels below it, from targets made before anything is measured.
  std::vector<std::unique_ptr<TemporaryTexture>> seen;
  for (int level = 0; level <= 3; ++level)
    seen.push_back(std::make_unique<TemporaryTexture>(kSide >> level, kSide >> level));
  const auto shown = [&] {
    std::vector<std::vector<Color32>> levels;
    for (const auto& target : seen) {
      Graphics::Blit(page, target->get());
      levels.push_back(ReadBack(target->get())->GetPixels32());
    }
    return levels;
  };

  const TemporaryTexture drawn(4, 4);
  Graphics::Blit(Texture2D::White(), drawn.get());
  glFinish();
  [[maybe_unused]] const double before = ResidentMegabytes();
  Texture2D* board = Texture2D::ForRows(kSide, kSide);
  board->WriteRows(0, Bitmap(kSide, 1));
  page->Hold();
  RunFrames(2);
  ASSERT_FALSE(page->isResident());
  std::ofstream("/proc/self/clear_refs") << "5";
  DestroyImmediate(board);
  FlushDestroyed();
  RunFrames(8);
  Graphics::Blit(page, drawn.get());
  glFinish();
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer holds freed blocks back for a while, so only a plain build can tell. Each storage
  // is 21.3 MiB. The page's is made once the board's has gone, and a band of the page (4) and the level below
  // (4) stand beside it: 28 measured. Decoded whole, the page stood beside the board's storage as that went,
  // and beside its own as that was made: 38 measured.
  EXPECT_LT(PeakResidentMegabytes() - before, 33);
#endif
  const std::vector<std::vector<Color32>> inBands = shown();
  page->LetGo();
  RunFrames();
  ASSERT_FALSE(page->isResident());
  // Drawn with nothing holding it, it is decoded whole.
  EXPECT_EQ(shown(), inBands);
}

TEST_F(RenderTest, APageWhoseStorageIsMadeWhileItDecodesShowsEveryLevelAsOneUploadedAtOnce) {
  Bitmap image(32, 8);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7919 % 251);
  std::promise<std::optional<DecodedImage>> decoded;
  Texture2D* page = Texture2D::OnDemand(
      32, 8, [&decoded] { return decoded.get_future(); }, true);
  Texture2D* whole = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  whole->SetBitmap(image);
  for (Texture2D* texture : {page, whole}) texture->SetFilterMode(FilterMode::Trilinear);
  page->HoldAhead();
  RunFrames(2);  // The storage is made while the pixels are on their way, and they go before any draw.
  decoded.set_value(DecodedImage{image, SmallerLevels(image)});
  RunFrames();
  for (int level = 0; level <= 5; ++level) {
    const TemporaryTexture seen(std::max(32 >> level, 1), std::max(8 >> level, 1));
    Graphics::Blit(whole, seen.get());
    const std::vector<Color32> expected = ReadBack(seen.get())->GetPixels32();
    Graphics::Blit(page, seen.get());
    EXPECT_EQ(ReadBack(seen.get())->GetPixels32(), expected) << level;
  }
  page->LetGo();
  RunFrames();
  EXPECT_FALSE(page->isResident());
}

TEST_F(RenderTest, TemporariesAreReusedAndFreedWhenIdle) {
  const Ref<RenderTexture> first = RenderTexture::GetTemporary(16, 16);
  const TemporaryTexture held(16, 16);
  EXPECT_NE(held.get(), first.get());
  RenderTexture::ReleaseTemporary(first);
  EXPECT_EQ(TemporaryTexture(16, 16).get(), first.get());
  const Ref<RenderTexture> stillHeld = held.get();
  RunSeconds(4);
  EXPECT_FALSE(first);
  EXPECT_TRUE(stillHeld);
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

// The driver builds the compiler's library of built-in functions (6 to 11 MiB) at a link and keeps it for as
// long as the context lives, unless it is let go.
TEST_F(RenderTest, AFrameThatLinkedAProgramLetsTheCompilerGoAndLaterLinksStillDraw) {
  // Pages of the driver's code come in as it first compiles and draws: only the heap and maps tell.
  constexpr bool kAnonymous = true;
  // The screen's buffers are made at the first draw.
  ShownAt({0, 0});
  RunFrames();
  for (const int shade : {64, 128}) {
    const double before = ResidentMegabytes(kAnonymous);
    Shader* shader = Shader::Define(
        fmt::format("Grey{}", shade),
        fmt::format("@fragment\nvoid main() {{ o_color = vec4(vec3({}.0 / 255.0), 1.0); }}\n", shade));
    shader->Program(0, {});
    const double linked = ResidentMegabytes(kAnonymous);
    ASSERT_GT(linked - before, 3) << shade;
    AddQuad(kRed)->sharedMaterial = Material::Create(shader);
    const auto grey = static_cast<uint8_t>(shade);
    EXPECT_EQ(ShownAt({0, 0}), (Color32{grey, grey, grey, 255}));
    [[maybe_unused]] const double drawn = ResidentMegabytes(kAnonymous);
    RunFrames();
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed blocks back for a while, so only a plain build can tell.
    EXPECT_LT(ResidentMegabytes(kAnonymous), drawn - 3) << shade;
#endif
  }
}

// The driver sorts each triangle into the tiles that it covers before it draws any, and keeps all that it
// sorted until the pass is drawn: the board's shadow, some 15,000 triangles in one pass, held 20 MiB at once.
// A board prepares its effects in the frame that opens it, whose draws are the heaviest of all.
TEST_F(RenderTest, WhatAFramesUpdatesCompiledIsLetGoBeforeItsDraws) {
  constexpr bool kAnonymous = true;
  ShownAt({0, 0});
  RunFrames();
  double compiled = 0;
  g_compileInUpdates = [&compiled] {
    Shader::Define("InUpdates", "@fragment\nvoid main() { o_color = vec4(0.75); }\n")->Program(0, {});
    compiled = ResidentMegabytes(kAnonymous);
  };
  const double before = ResidentMegabytes(kAnonymous);
  RunFrames();
  ASSERT_GT(compiled - before, 3);
  ASSERT_TRUE(g_residentAsDrawsBegin);
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer holds freed blocks back for a while, so only a plain build can tell.
  EXPECT_LT(*g_residentAsDrawsBegin, compiled - 3);
#endif
  g_residentAsDrawsBegin.reset();
}

// Compiles in its update what it is given, and notes the resident size in the late updates of that frame.
class CompilesInItsUpdate : public Component {
 public:
  std::function<void()> compile;
  std::optional<double> residentInLateUpdates;

 private:
  void Update() override {
    if (compile) std::exchange(compile, {})();
  }
  void LateUpdate() override {
    if (!residentInLateUpdates) residentInLateUpdates = ResidentMegabytes(true);
  }
};

// A board is built in an update, and its late updates draw the shadow of every placed piece into a target.
TEST_F(RenderTest, WhatAFramesUpdatesCompiledIsLetGoBeforeItsLateUpdates) {
  constexpr bool kAnonymous = true;
  ShownAt({0, 0});
  RunFrames();
  auto* building = SceneObject::Create("building")->AddComponent<CompilesInItsUpdate>();
  double compiled = 0;
  building->compile = [&compiled] {
    Shader::Define("InUpdate", "@fragment\nvoid main() { o_color = vec4(0.25); }\n")->Program(0, {});
    compiled = ResidentMegabytes(kAnonymous);
  };
  const double before = ResidentMegabytes(kAnonymous);
  RunFrames(1);
  ASSERT_GT(compiled - before, 3);
  ASSERT_TRUE(building->residentInLateUpdates);
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer holds freed blocks back for a while, so only a plain build can tell.
  EXPECT_LT(*building->residentInLateUpdates, compiled - 3);
#endif
}

TEST_F(RenderTest, APassOfManyTrianglesIsHandedToTheDriverInParts) {
  // A grid of small quads over the target, 65,536 triangles: 12 MiB sorted at once.
  constexpr int kAcross = 256;
  constexpr int kDown = 128;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (int y = 0; y < kDown; ++y) {
    for (int x = 0; x < kAcross; ++x) {
      const auto first = static_cast<uint32_t>(vertices.size());
      for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 at = (Vec2(x, y) + corner) / Vec2(kAcross, kDown) * 2.0f - 1.0f;
        vertices.push_back({.position = Vec3(at, 0),
                            .color = {static_cast<uint8_t>(x), static_cast<uint8_t>(y * 2), 0, 255}});
      }
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  Ref<Mesh> mesh = Mesh::Create();
  mesh->Set(vertices, indices);
  Ref<Material> material = Material::Create(
      Shader::Define("Faint", "@blend alpha\n@fragment\nvoid main() { o_color = v_color; }\n"));
  const TemporaryTexture target(512, 512);
  // A quad drawn first, so that compiling the pass falls outside what is measured.
  const DrawCall quad{.mesh = mesh, .material = material, .indexCount = 6};
  Device::Draw(target.get(), Mat4(1), std::span(&quad, 1));
  glFinish();
  // A draw a row, as the shadow draws a piece at a time, and then the whole grid in one draw.
  DrawList rows;
  for (uint32_t row = 0; row < kDown; ++row) {
    rows.push_back(
        {.mesh = mesh, .material = material, .firstIndex = row * kAcross * 6, .indexCount = kAcross * 6});
  }
  const DrawCall grid{.mesh = mesh, .material = material};
  for (const DrawList& draws : {rows, DrawList{grid}}) {
    Device::Clear(target.get(), Color::Clear(), false);
    glFinish();
    [[maybe_unused]] const double before = ResidentMegabytes();
    std::ofstream("/proc/self/clear_refs") << "5";
    Device::Draw(target.get(), Mat4(1), draws);
    glFinish();
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed blocks back for a while, so only a plain build can tell.
    // Under 1 on a quiet machine. On a busy one the rasteriser falls behind, and the parts that wait for it
    // held up to 7.
    EXPECT_LT(PeakResidentMegabytes() - before, 8) << draws.size();
#endif
    // Every part is drawn, the last one too: each cell of 2 x 4 texels shows its own quad.
    const std::vector<Color32> drawn = ReadBack(target.get())->GetPixels32();
    for (const Vec2i cell : {Vec2i(0, 0), Vec2i(kAcross - 1, kDown / 2), Vec2i(kAcross - 1, kDown - 1)}) {
      EXPECT_EQ(drawn[(cell.y * 4 + 2) * 512 + cell.x * 2 + 1],
                (Color32{static_cast<uint8_t>(cell.x), static_cast<uint8_t>(cell.y * 2), 0, 255}))
          << cell.x << "," << cell.y << " of " << draws.size();
    }
  }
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
