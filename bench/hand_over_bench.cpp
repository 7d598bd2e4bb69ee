// What stands in memory at once where work is handed over in parts: to the driver, and from a decode to the
// frames. The unit tests count the parts; how much memory they hold meanwhile moves with the machine's load.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "engine/core/time.h"
#include "engine/render/device.h"
#include "support/config_puzzle.h"
#include "support/engine_test.h"
#include "support/resident_memory.h"
#include "support/triangle_grid.h"

namespace hueloom::test {
namespace {

// The most that a pass of 65,536 triangles held over what stood before it, drawn whole and a row at a time:
// under 1 MiB on a quiet machine, where the rasteriser keeps up with the parts; 12 handed over at once.
void PassOfManyTriangles(benchmark::State& state) {
  const TestEngine engine(
      WindowOptions{.size = Vec2i(648, 1152), .offscreen = true, .drawEveryFrame = false});
  const TriangleGrid grid;
  const TemporaryTexture target(512, 512);
  const DrawList rows = grid.Rows();
  const DrawList whole = grid.Whole();
  // Once first, so that compiling the pass falls outside what is measured.
  Device::Draw(target.get(), Mat4(1), whole);
  glFinish();
  double most = 0;
  for (auto _ : state) {
    for (const DrawList* draws : std::initializer_list<const DrawList*>{&rows, &whole}) {
      Device::Clear(target.get(), Color::Clear(), false);
      glFinish();
      const double before = ResidentMegabytes();
      ResetPeakResident();
      Device::Draw(target.get(), Mat4(1), *draws);
      glFinish();
      most = std::max(most, PeakResidentMegabytes() - before);
    }
  }
  state.counters["peak_mb"] = most;
}
BENCHMARK(PassOfManyTriangles)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// What a board picture's decode holds while no frame takes its bands, for a little less than it waits for
// one: the level below the largest (4 MiB) and a few bands of 1 MiB; decoded all at once, some 20.
void BandsWaitingForFrames(benchmark::State& state) {
  const TestEngine engine;
  Time::SetFixedStep(std::nullopt);
  ConfigPuzzle puzzle;
  puzzle.picture = EncodePng(Bitmap(2048, 2048));  // 16 bands of 1 MiB.
  double most = 0;
  for (auto _ : state) {
    const auto creator = puzzle.Creator();
    const double before = ResidentMegabytes(true);
    std::optional<bool> built;
    creator->Process([&built](bool success) { built = success; });
    // Long enough for the whole decode, and shorter than it waits for a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(45));
    most = std::max(most, ResidentMegabytes(true) - before);
    while (!built) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (!*built) return state.SkipWithError("the puzzle did not build");
  }
  state.counters["waiting_mb"] = most;
}
BENCHMARK(BandsWaitingForFrames)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueloom::test
