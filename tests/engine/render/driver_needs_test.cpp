#include "engine/render/driver_needs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/device.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

TEST(DriverNeedsTest, OnlyTheSoftwareRasteriserAsksForAnything) {
  const DriverNeeds software{
      .trianglesPerFlush = 2048, .holdsDeletedStorage = true, .keepsUnflushedFrames = true};
  const struct {
    std::string renderer;
    DriverNeeds needs;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.7, 256 bits)", software},
      {"llvmpipe", software},
      {"Mali-G78", {}},
      {"Adreno (TM) 640", {}},
      {"Apple A15 GPU", {}},
      // A GPU's name that only mentions the software driver further on is still a GPU.
      {"Virtual GPU over llvmpipe", {}},
      {"", {}},
  };
  for (const auto& [renderer, needs] : cases) EXPECT_EQ(DriverNeeds::Of(renderer), needs) << renderer;
}

TEST(DriverNeedsTest, TheRasteriserGetsFourThreadsUnlessTheyWereAlreadyGiven) {
  const struct {
    std::optional<std::string> given;
    std::string after;
  } cases[] = {{std::nullopt, "4"}, {"2", "2"}, {"16", "16"}, {"", ""}};
  for (const auto& [given, after] : cases) {
    given ? setenv("LP_NUM_THREADS", given->c_str(), 1) : unsetenv("LP_NUM_THREADS");
    DriverNeeds::LimitRasteriserThreads();
    const char* const threads = std::getenv("LP_NUM_THREADS");
    ASSERT_NE(threads, nullptr) << given.value_or("(none)");
    EXPECT_EQ(threads, after) << given.value_or("(none)");
  }
}

// The variable is for `main` alone: set once threads run, it would race their reads of the environment.
TEST(DriverNeedsTest, AWindowLeavesTheEnvironmentAloneAndItsDriverIsAskedByName) {
  unsetenv("LP_NUM_THREADS");
  {
    const TestEngine engine(WindowOptions{.size = Vec2i(90, 160), .offscreen = true});
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
    ASSERT_TRUE(Device::hasContext);
    EXPECT_EQ(DriverNeeds::current(), DriverNeeds::Of(Device::name())) << Device::name();
  }
  EXPECT_EQ(DriverNeeds::current(), DriverNeeds{}) << "without a context";
}

}  // namespace
}  // namespace hueloom::test
