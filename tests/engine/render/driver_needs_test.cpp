#include "engine/render/driver_needs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "driver_calls.h"
#include "engine/render/device.h"
#include "render_fixture.h"

namespace hueloom::test {
namespace {

TEST(DriverNeedsTest, OnlyTheSoftwareRasteriserAsksForAnything) {
  const DriverNeeds software{.trianglesPerFlush = 2048,
                             .holdsDeletedStorage = true,
                             .keepsUnflushedFrames = true,
                             .buildsCodeAtFirstDraw = true,
                             .keepsCompilerLibrary = true,
                             .screenLayoutForCopies = true};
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

// A pass is prepared by a draw into a target like its own with every pixel left out, so that the driver
// builds its code while a loading screen shows; what the pass samples stands in at the smallest size of the
// same kind (whether each side is a power of two), and the material keeps its own textures.
TEST_F(RenderTest, APreparedPassIsDrawnOnceWithoutAPixelAndSmallStandIns) {
  const TemporaryTexture target(4, 4);
  {
    const ActiveTargetScope scope(target.get());
    Graphics::Clear(kGreen.ToColor());
  }
  const Ref<Material> material = Material::Create(Shader::Define("Tinted", kTinted));
  const struct {
    Vec2i sampled;
    Vec2i standIn;
  } cases[] = {{{96, 96}, {3, 3}}, {{512, 96}, {1, 3}}, {{96, 512}, {3, 1}}};
  for (const auto& [sampled, standIn] : cases) {
    SCOPED_TRACE(testing::PrintToString(sampled));
    const DriverCalls calls;
    Graphics::Prepare(material.get(), 0, target.get(), sampled);
    EXPECT_EQ(calls.triangles, 2U);
    const auto made = [&calls](Vec2i size) {
      return std::ranges::any_of(calls.storages, [size](const DriverCalls::Storage& storage) {
        return storage.kind == DriverCalls::Storage::Kind::Made &&
               Vec2i(storage.width, storage.height) == size;
      });
    };
    EXPECT_TRUE(made(standIn));
    EXPECT_FALSE(made(sampled));
  }
  EXPECT_EQ(material->GetTexture("_MainTex"), nullptr);
  EXPECT_THAT(ReadBack(target.get())->GetPixels32(), testing::Each(kGreen));
}

}  // namespace
}  // namespace hueloom::test
