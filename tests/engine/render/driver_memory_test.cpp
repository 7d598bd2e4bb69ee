// What the driver is made to let go: the compiler after a link, and what a pass of many triangles sorts.
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "driver_calls.h"
#include "engine/application/frame_phases.h"
#include "engine/render/device.h"
#include "render_fixture.h"
#include "support/triangle_grid.h"

namespace hueloom::test {
namespace {

// Times the compiler was let go, and the heap handed back after it.
struct LetGo {
  size_t compilers = 0;
  size_t heapTrims = 0;
  bool operator==(const LetGo&) const = default;
};

LetGo LetGoSoFar(const DriverCalls& calls) {
  return {calls.compilerReleases, calls.heapTrims};
}

// A frame's updates compile what is given here, and what was let go so far is noted as its draws begin.
std::function<void()> g_compileInUpdates;
const DriverCalls* g_watched = nullptr;
std::optional<LetGo> g_letGoAsDrawsBegin;
bool g_noteAsDrawsBegin = false;

const FrameHook kCompileInUpdates(FramePhase::Animation, [] {
  if (!g_compileInUpdates) return;
  std::exchange(g_compileInUpdates, {})();
  g_noteAsDrawsBegin = true;
});
const FrameHook kNoteAsDrawsBegin(
    FramePhase::Render,
    [] {
      if (std::exchange(g_noteAsDrawsBegin, false) && g_watched) g_letGoAsDrawsBegin = LetGoSoFar(*g_watched);
    },
    -1);

// The driver builds the compiler's library of built-in functions (6 to 11 MiB) at a link and keeps it for as
// long as the context lives, unless it is let go; and its pages lie among what the frame's draws kept, so the
// heap is handed back after it. How much that gives back moves with the heap.
TEST_F(RenderTest, AFrameThatLinkedAProgramLetsTheCompilerGoAndLaterLinksStillDraw) {
  // The screen's buffers are made at the first draw.
  ShownAt({0, 0});
  RunFrames();
  DriverCalls calls;
  for (const int shade : {64, 128}) {
    SCOPED_TRACE(shade);
    calls.Clear();
    Shader* shader = Shader::Define(
        fmt::format("Grey{}", shade),
        fmt::format("@fragment\nvoid main() {{ o_color = vec4(vec3({}.0 / 255.0), 1.0); }}\n", shade));
    shader->Program(0, {});
    AddQuad(kRed)->sharedMaterial = Material::Create(shader);
    const auto grey = static_cast<uint8_t>(shade);
    EXPECT_EQ(ShownAt({0, 0}), (Color32{grey, grey, grey, 255}));
    EXPECT_EQ(LetGoSoFar(calls), (LetGo{0, 0}));
    RunFrames();
    EXPECT_EQ(LetGoSoFar(calls), (LetGo{1, 1}));
    // A frame that compiled nothing spares the trim.
    RunFrames(2);
    EXPECT_EQ(LetGoSoFar(calls), (LetGo{1, 1}));
  }
}

// The driver sorts each triangle into the tiles that it covers before it draws any, and keeps all that it
// sorted until the pass is drawn: the board's shadow, some 15,000 triangles in one pass, held 20 MiB at once.
// A board prepares its effects in the frame that opens it, whose draws are the heaviest of all.
TEST_F(RenderTest, WhatAFramesUpdatesCompiledIsLetGoBeforeItsDraws) {
  ShownAt({0, 0});
  RunFrames();
  const DriverCalls calls;
  g_watched = &calls;
  g_compileInUpdates = [] {
    Shader::Define("InUpdates", "@fragment\nvoid main() { o_color = vec4(0.75); }\n")->Program(0, {});
  };
  RunFrames();
  g_watched = nullptr;
  EXPECT_EQ(g_letGoAsDrawsBegin, (LetGo{1, 1}));
  g_letGoAsDrawsBegin.reset();
}

// Compiles in its update what it is given, and notes what was let go by the late updates of that frame.
class CompilesInItsUpdate : public Component {
 public:
  std::function<void()> compile;
  const DriverCalls* calls = nullptr;
  std::optional<LetGo> letGoByLateUpdates;

 private:
  void Update() override {
    if (compile) std::exchange(compile, {})();
  }
  void LateUpdate() override {
    if (!letGoByLateUpdates) letGoByLateUpdates = LetGoSoFar(*calls);
  }
};

// A board is built in an update, and its late updates draw the shadow of every placed piece into a target.
TEST_F(RenderTest, WhatAFramesUpdatesCompiledIsLetGoBeforeItsLateUpdates) {
  ShownAt({0, 0});
  RunFrames();
  const DriverCalls calls;
  auto* building = SceneObject::Create("building")->AddComponent<CompilesInItsUpdate>();
  building->calls = &calls;
  building->compile = [] {
    Shader::Define("InUpdate", "@fragment\nvoid main() { o_color = vec4(0.25); }\n")->Program(0, {});
  };
  RunFrames(1);
  EXPECT_EQ(building->letGoByLateUpdates, (LetGo{1, 1}));
}

// The driver sorts each triangle into the tiles that it covers before it draws any, and keeps all that it
// sorted until the pass is handed over (flushed): 65,536 triangles held 12 MiB at once. How much that is at
// its peak moves with the load (see `make bench`); what is handed over between two flushes does not.
TEST_F(RenderTest, APassOfManyTrianglesIsHandedToTheDriverInParts) {
  // A few thousand triangles at a time: about 1 MiB sorted.
  constexpr size_t kMostUnflushed = 2048;
  const TriangleGrid grid;
  const TemporaryTexture target(512, 512);
  // A draw a row, and then the whole grid in one draw.
  for (const DrawList& draws : {grid.Rows(), grid.Whole()}) {
    SCOPED_TRACE(draws.size());
    Device::Clear(target.get(), Color::Clear(), false);
    glFinish();
    DriverCalls calls;
    Device::Draw(target.get(), Mat4(1), draws);
    EXPECT_EQ(calls.triangles, TriangleGrid::triangles());
    EXPECT_LE(calls.mostTrianglesUnflushed, kMostUnflushed);
    // Every part is drawn, the last one too: each cell of 2 x 4 texels shows its own quad.
    const std::vector<Color32> drawn = ReadBack(target.get())->GetPixels32();
    for (const Vec2i cell : {Vec2i(0, 0), Vec2i(TriangleGrid::kAcross - 1, TriangleGrid::kDown / 2),
                             Vec2i(TriangleGrid::kAcross - 1, TriangleGrid::kDown - 1)}) {
      EXPECT_EQ(drawn[(cell.y * 4 + 2) * 512 + cell.x * 2 + 1], TriangleGrid::ColorOf(cell.x, cell.y))
          << cell.x << "," << cell.y;
    }
  }
}

}  // namespace
}  // namespace hueloom::test
