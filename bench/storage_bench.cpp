#include <benchmark/benchmark.h>

#include "engine/storage/kept_file.h"
#include "support/sandbox.h"

namespace hueloom::test {
namespace {

// A save of the player's, about as large as the achievements file.
const Bytes kSave(1024, 'x');

void WriteOnce(benchmark::State& state) {
  const std::string path = TempDir() / "save";
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileSafely(path, kSave));
}
BENCHMARK(WriteOnce)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

// The file and its copy.
void WriteKept(benchmark::State& state) {
  const std::string path = TempDir() / "save";
  for (auto _ : state) benchmark::DoNotOptimize(WriteKeptFile(path, kSave));
}
BENCHMARK(WriteKept)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

// A load that finds both files good: the file, and the copy to compare.
void ReadKept(benchmark::State& state) {
  const std::string path = TempDir() / "save";
  WriteKeptFile(path, kSave);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadKeptFile(path, [](ByteView bytes) { return bytes.size() == kSave.size(); }));
  }
}
BENCHMARK(ReadKept)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueloom::test
