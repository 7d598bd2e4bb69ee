#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "support/board_table.h"

namespace hueloom::test {
namespace {

// Reading the records of that many finished pictures of 150 pieces, as the start-up and every finish do to
// count their pieces.
void ReadFinishedRecords(benchmark::State& state) {
  Log::SetFilter(LogLevel::Error);
  const BoardTable table;
  PJigsawDataManager::Instance();
  std::vector<std::string> pictures;
  for (int i = 0; i < state.range(0); ++i) {
    PJigsawRecordData record{.picNameID = fmt::format("jig_bench_{}", i)};
    for (int piece = 1; piece <= 150; ++piece) record.finishedTiles.push_back(piece);
    if (!PJigsawUtil::SaveRecordData(record)) return state.SkipWithError("a record was not written");
    pictures.push_back(record.picNameID);
  }
  for (auto _ : state) {
    size_t pieces = 0;
    for (const std::string& picture : pictures) {
      if (const auto record = PJigsawUtil::LoadRecordData(picture)) pieces += record->finishedTiles.size();
    }
    benchmark::DoNotOptimize(pieces);
  }
}
BENCHMARK(ReadFinishedRecords)->ArgName("pictures")->Arg(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueloom::test
