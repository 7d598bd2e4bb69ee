#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "fuzz/readers.h"
#include "support/sandbox.h"

// Inputs that each reader must refuse whole, read through the fuzzers' own entries: every one that a fuzzer
// found a fault with, and one at each of the readers' limits (lengths past the end, inflating past the cap,
// nesting past the depth, sides past the largest image). A fault shows as a crash here, or as a sanitizer's
// report in the sanitized build.
namespace hueloom::fuzz {
namespace {

class Replay : public testing::TestWithParam<Reader> {};

TEST_P(Replay, EveryFixtureIsReadWithoutFault) {
  const std::filesystem::path folder = test::SourceDir() / "tests/fuzz/fixtures" / GetParam().name;
  if (!std::filesystem::exists(folder)) GTEST_SKIP() << "nothing has been found in this reader";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::optional<Bytes> bytes = ReadFile(entry.path().string());
    ASSERT_TRUE(bytes);
    GetParam().read(*bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(kReaders),
                         [](const testing::TestParamInfo<Reader>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hueloom::fuzz
