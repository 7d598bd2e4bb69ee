// What stands in memory at once where work is handed over in parts: to the driver, and from a decode to the
// frames. The unit tests count the parts; how much memory they hold meanwhile moves with the machine's load.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/time.h"
#include "engine/render/device.h"
#include "jigsaw/data/chunk_creator_from_config.h"
#include "support/engine_test.h"
#include "support/triangle_grid.h"

namespace hueloom::test {
namespace {

// The resident size, or only the heap's and the anonymous maps' part of it.
double ResidentMegabytes(bool anonymousOnly = false) {
  long total = 0;
  long resident = 0;
  long fromFiles = 0;
  std::ifstream("/proc/self/statm") >> total >> resident >> fromFiles;
  if (anonymousOnly) resident -= fromFiles;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The peak since the last ResetPeak.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The most that a pass of 65,536 triangles held over what stood before it, drawn whole and a row at a time:
// under 1 MiB on a quiet machine, where the rasteriser keeps up with the parts; 12 handed over at once.
void PassOfManyTriangles(benchmark::State& state) {
  const TestEngine engine(
      WindowOptions{.size = Vec2i(648, 1152), .offscreen = true, .drawEveryFrame = false});
  const TriangleGrid grid;
  const TemporaryTexture target(512, 512);
  DrawList rows;
  for (int row = 0; row < TriangleGrid::kDown; ++row) {
    rows.push_back({.mesh = grid.mesh,
                    .material = grid.material,
                    .firstIndex = TriangleGrid::RowStart(row),
                    .indexCount = TriangleGrid::kRowIndices});
  }
  const DrawList whole{{.mesh = grid.mesh, .material = grid.material}};
  // Once first, so that compiling the pass falls outside what is measured.
  Device::Draw(target.get(), Mat4(1), whole);
  glFinish();
  double most = 0;
  for (auto _ : state) {
    for (const DrawList* draws : std::initializer_list<const DrawList*>{&rows, &whole}) {
      Device::Clear(target.get(), Color::Clear(), false);
      glFinish();
      const double before = ResidentMegabytes();
      ResetPeak();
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
  const ChunkData piece{.chunkId = 1,
                        .number = 1,
                        .vertices_top = "0,0,0, 0,1,0, 1,0,0",
                        .triangles_top = "0,1,2",
                        .uvs_top = "0,0, 0,1, 1,0",
                        .vertices_side = "0,0,0, 1,0,0, 0,0,1",
                        .triangles_side = "0,1,2",
                        .colors_side = "1,2,3,4, 0,0,0,0, 0,0,0,0",
                        .chunkTransform = ChunkTransformData{}};
  JigsawMetaData meta{.sideTopColor = "FF0000", .sideBottomColor = "0000FF"};
  meta.chunkDatas = {piece};
  const Bytes description = JigsawDataParser::ToJigsawDataBytes({meta, EncodePng(Bitmap(8, 8))});
  const Bytes picture = JigsawDataParser::ToJigsawImageDataBytes({EncodePng(Bitmap(2048, 2048))});
  double most = 0;
  for (auto _ : state) {
    const auto creator = std::make_shared<ChunkCreator_FromConfig>(description, picture);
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
