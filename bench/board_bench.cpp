/*
 * Times the jigsaw board a frame at a time: opening a puzzle, dragging a piece, zooming, and
 * dropping a piece home. A generated GridPuzzle is opened on a BoardTable, and the timed loop then
 * drives that table and calls RunFrames. OpenBoard differs in that the opening itself is what it
 * times. DragPiece, ZoomBoard and PlacePiece share MeasureFrames, which owns the table and lets
 * their callback change it before each frame.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "support/board_table.h"
#include "support/grid_puzzle.h"

namespace hueloom::test {
namespace {

// As many corners to a piece, and as many pixels, as the shipped puzzles have.
GridPuzzle RealisticPuzzle(int columns, int rows) {
  return GridPuzzle(columns, rows, 6, 2048);
}

void OpenBoard(benchmark::State& state) {
  Log::SetFilter(LogLevel::Error);
  BoardTable table({648, 1152}, true);
  // The count has to be a multiple of the 20 columns, or the division drops the rest: 300 gives 15
  // rows and 1000 gives 50.
  const GridPuzzle puzzle = RealisticPuzzle(20, static_cast<int>(state.range(0)) / 20);
  const Bytes dataFile = puzzle.DataFile();
  const Bytes imageFile = puzzle.ImageFile();
  for (auto _ : state) {
    if (!table.Open(dataFile, imageFile)) return state.SkipWithError("the puzzle did not open");
    state.PauseTiming();
    // The reset and the frame after it stay off the clock, so that the next pass times an opening
    // alone and starts from a reset board.
    table.board().ResetData();
    RunFrames();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenBoard)->ArgName("pieces")->Arg(300)->Arg(1000)->Iterations(5)->UseRealTime()->Unit(
    benchmark::kMillisecond);

// A frame on a 300-piece board with every 30th piece missing, after `change` has had its turn.
void MeasureFrames(benchmark::State& state, const std::function<void(BoardTable&, int frame)>& change) {
  Log::SetFilter(LogLevel::Error);
  BoardTable table({648, 1152}, true);
  GridPuzzle puzzle = RealisticPuzzle(20, 15);
  puzzle.AddGlowGroup({GridPuzzle::Id(149), GridPuzzle::Id(150), GridPuzzle::Id(151)});
  std::vector<int> placed;
  // Leaves out 30, 60 and so on to 300, ten pieces in all. 149 and 151 start placed and 150 does
  // not, so the glow group above lacks just the piece that PlacePiece drops.
  for (int number = 1; number <= 300; ++number) {
    if (number % 30 != 0) placed.push_back(GridPuzzle::Id(number));
  }
  if (!table.Open(puzzle.DataFile(), puzzle.ImageFile(), placed))
    return state.SkipWithError("the puzzle did not open");

  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The samples taken so far number the frame, so the callback sees 0 first and can do its
    // setting up there.
    change(table, static_cast<int>(milliseconds.size()));
    RunFrames();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  // Both lines index the sorted samples and need at least one. Of 600, they take indices 300 and
  // 594; of 90, index 89, which is the slowest frame.
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void DragPiece(benchmark::State& state) {
  Ref<IChunkObject> held;
  MeasureFrames(state, [&held](BoardTable& table, int frame) {
    // A circle of 200 pixels about the middle of the screen, one turn in about 126 frames.
    const Vec2 finger = Vec2(324, 576) + 200.0f * Vec2(std::cos(frame / 20.0f), std::sin(frame / 20.0f));
    // The table exists only inside MeasureFrames, so the piece is spawned on the first call and
    // kept in the captured reference for later ones. That first frame's time includes the zoom and
    // the spawn.
    if (!held) {
      table.input().ApplyScale(Vec3(2), true);
      held = table.board().SpawnTest(finger);
    }
    held->SetPosOnScreenPos(finger);
  });
}
BENCHMARK(DragPiece)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

// Read its CPU time: that is the main thread's alone, and the software renderer rasterises on others.
void DragAmongAThousand(benchmark::State& state) {
  Log::SetFilter(LogLevel::Error);
  BoardTable table({648, 1152}, true);
  const GridPuzzle puzzle = RealisticPuzzle(40, 25);
  std::vector<int> placed;
  // Odd numbers only: 500 pieces lie placed and 500 are still to place.
  for (int number = 1; number <= 1000; number += 2) placed.push_back(GridPuzzle::Id(number));
  if (!table.Open(puzzle.DataFile(), puzzle.ImageFile(), placed)) {
    return state.SkipWithError("the puzzle did not open");
  }
  table.input().ApplyScale(Vec3(2), true);
  const Ref<IChunkObject> held = table.board().SpawnTest({324, 576});
  float angle = 0;
  for (auto _ : state) {
    angle += 0.05f;
    held->SetPosOnScreenPos(Vec2(324, 576) + 200.0f * Vec2(std::cos(angle), std::sin(angle)));
    RunFrames();
  }
}
BENCHMARK(DragAmongAThousand)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

void ZoomBoard(benchmark::State& state) {
  MeasureFrames(state, [](BoardTable& table, int frame) {
    // The exponent swings between 0 and 1, so the scale runs from 1 at frame 0 to 10 near frame 94
    // and is back at 1 near frame 188.
    table.input().ApplyScale(Vec3(std::pow(10.0f, 0.5f - 0.5f * std::cos(frame / 30.0f))), true);
  });
}
BENCHMARK(ZoomBoard)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

// One piece lands and sparkles, and its group glows.
void PlacePiece(benchmark::State& state) {
  MeasureFrames(state, [](BoardTable& table, int frame) {
    // Only the first frame acts; the other 89 measure what the drop set going.
    if (frame == 0) table.input().ApplyScale(Vec3(2), true);
    if (frame == 0) table.Drop(GridPuzzle::Id(150));
  });
}
BENCHMARK(PlacePiece)->Iterations(90)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueloom::test
