/*
 * Covers asset loading, the table that maps paths to bundles, the list and object pools, and the
 * texture helpers. The loading cases read small files that the fixture writes to a temporary
 * directory, and they step frames to let asynchronous loads finish. The texture cases draw for
 * real and compare single pixels, with a small tolerance where blending or averaging rounds.
 */
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/render/material.h"
#include "framework/pool/collection_pool.h"
#include "framework/pool/obj_pool.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/texture_helper.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

class ResourceTest : public EngineTest {
 protected:
  ResourceTest() {
    const auto root = TempDir() / "assets";
    std::filesystem::create_directories(root / "Config");
    std::ofstream(root / "a.txt") << "first";
    std::ofstream(root / "b.txt") << "second";
    // The table holds a blank line, a line without a separator, and one good entry padded with
    // spaces and ended by a carriage return. Only the good entry may be found, with its padding
    // trimmed.
    std::ofstream(root / "Config/build_info_temp.txt") << "  \nbroken\n UI/Win/A.txt || ui_main \r\n";
    Assets::SetRoot(root);
  }

  ResourceManager& resources() { return *ResourceManager::Instance(); }
};

// The extension may be left out and leads to the same object. A wrong kind or a missing file gives
// null. After the asset is destroyed, the next load reads it again and does not hand back the dead
// one.
TEST_F(ResourceTest, LoadsByPathAndKindAndReloadsWhatWasDestroyed) {
  TextAsset* const text = resources().Load<TextAsset>("a.txt");
  ASSERT_TRUE(text);
  EXPECT_EQ(resources().Load<TextAsset>("a"), text);
  EXPECT_EQ(resources().Load<Template>("a.txt"), nullptr);
  EXPECT_EQ(resources().Load<TextAsset>("missing"), nullptr);
  DestroyImmediate(text);
  EXPECT_EQ(resources().Load<TextAsset>("a.txt")->text(), "first");
}

TEST_F(ResourceTest, AGroupSharesReadsAndEndsOnceAtFullProgress) {
  std::vector<std::string> log;
  const auto note = [&](Object* asset) {
    log.push_back(asset ? dynamic_cast<TextAsset*>(asset)->text() : "none");
  };
  float total = 0;
  // With b already loaded, its callback runs inside the LoadMultiAsync call, so progress stands at
  // one of three before any frame has run.
  resources().Load<TextAsset>("b");
  // This load of a is still in flight when the group asks for a too. Both callbacks are served,
  // which is why "first" appears twice in the log.
  resources().LoadAsync<TextAsset>("a", note);
  resources().LoadMultiAsync(
      {{"a", note}, {"b", note}, {"missing", note}}, [&] { log.push_back("all"); },
      [&](float now) { total = now; });
  EXPECT_EQ(log, std::vector<std::string>{"second"});
  EXPECT_FLOAT_EQ(total, 1 / 3.0f);
  RunFrames(5);
  // The missing asset calls back with null and still counts as finished; otherwise the group would
  // never reach 1 or report its end.
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "first", "none", "all"}));
  EXPECT_EQ(total, 1);
}

TEST_F(ResourceTest, ClearAbandonsLoadsInFlight) {
  // The callback fails the test if it ever runs; the frames after Clear give it the chance to.
  resources().LoadAsync<TextAsset>("a", [](TextAsset*) { ADD_FAILURE(); });
  resources().Clear();
  RunFrames(5);
}

TEST_F(ResourceTest, TheBundleTableMatchesExtensionsOnlyWhenAsked) {
  const std::pair<const char*, const char*> cases[] = {
      {"UI/Win/A.txt", "ui_main"}, {"UI/Win/A", "ui_main"}, {"UI/Win/A.png", ""}, {"broken", ""}, {"", ""}};
  for (const auto& [path, expected] : cases) {
    std::string bundle;
    // The lookup should succeed just where a bundle name is expected. A path without an extension
    // matches the entry, while a different extension does not.
    EXPECT_EQ(AssetBundleManager::Instance()->TryGetAssetBundleName(path, bundle), *expected != 0) << path;
    EXPECT_EQ(bundle, expected);
  }
}

using PoolTest = EngineTest;

TEST_F(PoolTest, ListsComeBackEmptyWithTheirCapacity) {
  auto list = ListPool<int>::Pop();
  list->resize(100);
  ListPool<int>::Push(std::move(list));
  list = ListPool<int>::Pop();
  EXPECT_TRUE(list->empty());
  // The list that was pushed comes back with its elements cleared but its storage kept, which is
  // what saves the allocation.
  EXPECT_GE(list->capacity(), 100u);
}

TEST_F(PoolTest, AnInstanceHasOneUserAtATime) {
  const Template cell("", [](SceneObject*) {});
  ObjPool& pool = *ObjPool::Instance();
  const Ref<SceneObject> first = pool.Get(&cell);
  EXPECT_TRUE(pool.Release(first));
  EXPECT_FALSE(first->activeSelf());
  // Releasing twice must not store the object twice, or the two calls of Get below would hand the
  // same instance to two users.
  pool.Release(first);
  EXPECT_EQ(pool.Get(&cell), first);
  const Ref<SceneObject> second = pool.Get(&cell);
  EXPECT_NE(second, first.get());
  // An object that the pool did not hand out is refused.
  EXPECT_FALSE(pool.Release(SceneObject::Create("stranger")));

  pool.Release(second);
  // Clear destroys only what lies idle in the pool: second goes, while first, still in use, stays
  // active.
  pool.Clear();
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_TRUE(first && first->activeSelf());
}

using TextureHelperTest = GraphicsTest;

// Makes a square texture and asks colorAt for each pixel, row by row: with side 2, i = 3 is x 1, y
// 1.
Texture2D* Painted(int side, const std::function<Color32(int x, int y)>& colorAt) {
  Texture2D* const texture = Texture2D::Create(side, side);
  for (int i = 0; i < side * side; ++i) texture->SetPixel(i % side, i / side, colorAt(i % side, i / side));
  texture->Apply();
  return texture;
}

TEST_F(TextureHelperTest, ALargeReductionAveragesThinLines) {
  // One column in eight is white. Each target pixel spans 16 columns, two of them white, so a true
  // average is 255 / 8, about 31. Sampling only a few neighbouring columns would miss lines or
  // overstate them.
  Texture2D* const lines =
      Painted(256, [](int x, int) { return Color32::From(x % 8 ? Color::Black() : Color::White()); });
  Texture2D* const small = TextureHelper::RenderTextureToTexture2D_UseSizeMip(lines, 16, 16);
  const int eighthOfWhite = 255 / 8;
  EXPECT_NEAR(small->GetPixel(8, 8).r, eighthOfWhite, 2);
}

TEST_F(TextureHelperTest, AMaterialIsDrawnIntoANewTexture) {
  // A copy is coloured so that the shared default material stays as it is.
  Material* const red = Material::Copy(*Material::Default());
  red->SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(TextureHelper::RenderToTexture2D(red, 4, 2)->GetPixel(3, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

// The pattern covers x 16 to 31 and y 0 to 7 of the target. The result is half that size, so (12,
// 1) lies inside it, (12, 14) beyond it in y and (3, 1) beside it in x.
TEST_F(TextureHelperTest, APatternIsBlendedIntoItsRectangleOnly) {
  const Color32 blue{0, 0, 255, 255};
  RenderTexture* const target = RenderTexture::Create(32, 32);
  TextureHelper::RenderPattern(target, Painted(2, [&](int, int) { return blue; }),
                               Painted(2,
                                       [](int, int) {
                                         return Color32{255, 0, 0, 128};
                                       }),
                               {16, 0, 16, 8});
  EXPECT_EQ(RenderTexture::Active(), nullptr);
  Texture2D* const result = TextureHelper::CreateFromRT(target, 16, 16);
  // Red at alpha 128 over blue leaves 255 * 128 / 255 = 128 of red.
  EXPECT_NEAR(result->GetPixel(12, 1).r, 128, 2);
  EXPECT_EQ(result->GetPixel(12, 14), blue);
  EXPECT_EQ(result->GetPixel(3, 1), blue);
}

}  // namespace
}  // namespace hueloom::test
