// What the driver is made to let go: the compiler after a link, and what a pass of many triangles sorts.
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <optional>

#include "engine/application/frame_phases.h"
#include "engine/render/device.h"
#include "render_fixture.h"

namespace hueloom::test {
namespace {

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

}  // namespace
}  // namespace hueloom::test
