/*
 * Runs the picture path end to end against stub hosts: the catalogue lists pictures with digests,
 * then cells, the detail view and the prefetcher ask for textures, and the tests read back what is
 * shown, cached, on disk and downloaded. Setup loads the NetDataManager data first and then lists
 * fox, with a thumbnail of width 2, and owl, with one of width 3. A digest is fixed when the list
 * is made, so new contents need ServeFile followed by ListPictures, while a bare Serve makes a
 * download disagree with the catalogue.
 */
#include "app/files/file_writer.h"
#include "engine/codec/base64.h"
#include "engine/codec/bundle.h"
#include "engine/codec/digest.h"
#include "engine/codec/image.h"
#include "engine/storage/files.h"
#include "net/catalogue/net_data_manager.h"
#include "net/catalogue/net_picture_load_manager.h"
#include "net/net_test.h"
#include "net/pictures/agents/base_picture_comp.h"
#include "net/pictures/agents/detail_texture_comp.h"
#include "net/pictures/agents/texture_load_agent.h"
#include "net/pictures/cache/assetbundle_cache_manager.h"
#include "net/pictures/cache/data_cache_manager.h"
#include "net/pictures/loading/game_asset_background_loader.h"
#include "net/url/net_url_define.h"

namespace hueloom::test {
namespace {

using enum PicTextureType;

// Pictures are told apart by their width.
std::string Png(int width) {
  return ToText(EncodePng(Bitmap(width, 1)));
}

int WidthOn(const RawImage* image) {
  return image->texture() ? image->texture()->width() : 0;
}

std::shared_ptr<TextureCache> Cached(const std::string& name, PicTextureType type = NoPaint_Low) {
  return DataCacheManager::Instance()->GetTextureCache(name, type, PicAspectType::Normal);
}

class PicturePipelineTest : public NetTest {
 protected:
  void SetUp() override {
    NetDataManager::Instance()->LoadData();
    ASSERT_TRUE(RunUntil([] { return NetDataManager::Instance()->isDone(); }));
    ServeFile("/fox_L.png", Png(2));
    ServeFile("/owl_L.png", Png(3));
    ListPictures();
  }

  // A file that the catalogue will name with its digest.
  void ServeFile(const std::string& path, std::string body) {
    m_files[path] = body;
    Serve(path, {.body = std::move(body)});
  }

  void ListPictures() {
    // A path that was never served gets a word of 8 characters, which cannot equal the Base64 of a
    // 16-byte MD5 (24 characters), so no download could satisfy it.
    const auto digest = [this](const std::string& path) {
      const auto found = m_files.find(path);
      return found == m_files.end() ? "unserved" : Base64Encode(Md5(AsBytes(found->second)));
    };
    const auto picture = [&](const std::string& name) {
      return fmt::format(R"({{"picName":"{0}","picType":7,"picUnlockDate":"20240301","picAssets":{{
          "picThumbnailSmall":{{"md5":"{1}","url":"{0}_L.png"}},
          "picThumbnailMedium":{{"md5":"{2}","url":"{0}_H.png"}},
          "picColorSmall":{{"md5":"{3}","url":"{0}_PL.png"}}}}}})",
                         name, digest("/" + name + "_L.png"), digest("/" + name + "_H.png"),
                         digest("/" + name + "_PL.png"));
    };
    ServeData("gallery",
              fmt::format(R"({{"isEnd":false,"picList":[{},{}]}})", picture("fox"), picture("owl")));
    bool listed = false;
    NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(0, "tab", [&](auto, int) { listed = true; });
    ASSERT_TRUE(RunUntil([&] { return listed; }));
  }

  static RawImage* NewImage() {
    SceneObject* const object = SceneObject::Create("image");
    object->AddComponent<RectTransform>();
    return object->AddComponent<RawImage>();
  }

  static BasePictureComp* NewCell(const std::string& name, bool finished = false) {
    RawImage* const image = NewImage();
    auto* const cell = image->sceneObject()->AddComponent<BasePictureComp>();
    cell->rawImage = image;
    cell->LoadPicture(name, false, finished);
    return cell;
  }

  int Downloads(const std::string& path) const { return m_server.Count(path) + m_mirror.Count(path); }

 private:
  std::map<std::string, std::string> m_files;
};

TEST_F(PicturePipelineTest, CellsShareOneDownloadWhichLaterComesFromItsFile) {
  BasePictureComp* const cells[] = {NewCell("fox"), NewCell("fox")};
  RunSeconds(0.5);
  ASSERT_EQ(WidthOn(cells[0]->rawImage), 2);
  EXPECT_EQ(cells[0]->rawImage->texture(), cells[1]->rawImage->texture());
  EXPECT_EQ(Cached("fox")->referenceCount(), 2);

  // This Ref does not keep the texture alive; it turns false when the texture is destroyed, which
  // is how the checks below see the release.
  const Ref<Texture> texture = cells[0]->rawImage->texture();
  for (BasePictureComp* cell : cells) cell->Release();
  // The texture must survive 1.4 seconds without a holder and be gone after 1.4 + 0.7 = 2.1.
  RunSeconds(1.4);
  EXPECT_TRUE(texture);
  RunSeconds(0.7);
  EXPECT_FALSE(texture);

  // Memory no longer has the picture, yet the count stays at 1, so this cell was served from the
  // file.
  const BasePictureComp* const again = NewCell("fox");
  RunSeconds(0.5);
  EXPECT_EQ(WidthOn(again->rawImage), 2);
  EXPECT_EQ(Downloads("/fox_L.png"), 1);
}

TEST_F(PicturePipelineTest, ANewDigestReplacesTheTextureButNotUnderItsHolder) {
  const BasePictureComp* const before = NewCell("fox");
  RunSeconds(0.5);
  ServeFile("/fox_L.png", Png(5));
  // The new listing changes what later requests get, here width 5, while the first cell goes on
  // holding its texture of width 2.
  ListPictures();
  const BasePictureComp* const after = NewCell("fox");
  RunSeconds(3);

  EXPECT_EQ(WidthOn(before->rawImage), 2);
  EXPECT_EQ(WidthOn(after->rawImage), 5);
  EXPECT_EQ(ReadFile(PathDefine::GetPicTexturePath("fox", NoPaint_Low)), ToBytes(Png(5)));
}

// After the failed write the picture is at most in memory. Three seconds after the release it has
// left there too, so the second cell can get its width of 2 only by downloading again.
TEST_F(PicturePipelineTest, AThumbnailThatCouldNotBeWrittenIsDownloadedAgain) {
  SetWriteFaultHook([](const std::string&) { return ENOSPC; });
  BasePictureComp* const first = NewCell("fox");
  RunSeconds(0.5);
  first->Release();
  RunSeconds(3);

  SetWriteFaultHook({});
  const BasePictureComp* const again = NewCell("fox");
  RunSeconds(0.5);
  EXPECT_EQ(WidthOn(again->rawImage), 2);
}

TEST_F(PicturePipelineTest, AThumbnailFileThatNoLongerDecodesOrIsGoneIsDownloadedAgain) {
  const std::string file = PathDefine::GetPicTexturePath("fox", NoPaint_Low);
  // Zeroed, cut short, and deleted while the digests still call it current.
  const std::optional<std::string> damages[] = {std::string(100, '\0'), Png(2).substr(0, 30), std::nullopt};
  // Rounds 0 to 2 each load, check and then spoil the file; the next round has to notice and
  // download, so the count runs 1, 2, 3, 4. Round 3 has no damage left to apply.
  for (int round = 0; round <= 3; ++round) {
    BasePictureComp* const cell = NewCell("fox");
    RunSeconds(0.5);
    ASSERT_EQ(WidthOn(cell->rawImage), 2) << round;
    EXPECT_EQ(Downloads("/fox_L.png"), round + 1);
    EXPECT_EQ(ReadFile(file), ToBytes(Png(2)));
    if (round == 3) break;
    cell->Release();
    // Waits until memory has let the texture go, or the next cell would be served from there and
    // never touch the file.
    RunSeconds(2.5);
    if (damages[round]) {
      ASSERT_TRUE(WriteFileSafely(file, AsBytes(*damages[round])));
    } else {
      ASSERT_TRUE(RemoveFile(file));
    }
  }
}

TEST_F(PicturePipelineTest, ADownloadThatIsNotTheCataloguesIsNeitherShownNorKept) {
  // Serve, unlike ServeFile followed by a listing, leaves the catalogue with the digest of the
  // picture of width 3, so these bytes of width 4 are refused.
  Serve("/owl_L.png", {.body = Png(4)});
  GameAssetBackgroundLoader::Instance()->TryToLoadImageIcons({"owl"}, true);
  ASSERT_TRUE(RunUntil([this] { return Downloads("/owl_L.png") == 1; }));
  RunSeconds(0.5);
  const BasePictureComp* const refused = NewCell("owl");
  RunSeconds(0.5);
  EXPECT_EQ(WidthOn(refused->rawImage), 0);
  EXPECT_FALSE(Cached("owl"));
  EXPECT_FALSE(FileExists(PathDefine::GetPicTexturePath("owl", NoPaint_Low)));

  ServeFile("/owl_L.png", Png(3));
  const BasePictureComp* const honest = NewCell("owl");
  RunSeconds(0.5);
  EXPECT_EQ(WidthOn(honest->rawImage), 3);
  // One download each for the prefetch, the refused cell and the honest one. Two refusals are
  // still below the three at which the loader gives up an address for a digest.
  EXPECT_EQ(Downloads("/owl_L.png"), 3);
}

TEST_F(PicturePipelineTest, LateAnswersAreReleasedAndNeverShown) {
  FileWriter::Instance()->WriteFileImmediate(PathDefine::GetPicTexturePath("fox", Paint_Low),
                                             AsBytes(Png(7)));
  // No host has fox_PL.png, so width 7 can come only from the file written above. Of three cells
  // asking for it, one stays, one is reused for owl and one is destroyed before a frame has run;
  // the last two must give their hold back, which leaves a count of 1.
  const BasePictureComp* const stays = NewCell("fox", true);
  BasePictureComp* const recycled = NewCell("fox", true);
  recycled->LoadPicture("owl", false, false);
  DestroyImmediate(NewCell("fox", true)->sceneObject());
  RunSeconds(0.5);

  EXPECT_EQ(WidthOn(stays->rawImage), 7);
  EXPECT_EQ(WidthOn(recycled->rawImage), 3);
  EXPECT_EQ(Cached("fox", Paint_Low)->referenceCount(), 1);
}

TEST_F(PicturePipelineTest, AFinishedPictureRecoversItsColoursOrFallsBackToItsLines) {
  // Neither coloured picture is on disk. Fox gets one on the hosts and has to be listed again for
  // its digest, so it downloads width 9; owl has none and shows its lines of width 3.
  ServeFile("/fox_PL.png", Png(9));
  ListPictures();
  const BasePictureComp* const recovered = NewCell("fox", true);
  const BasePictureComp* const fallback = NewCell("owl", true);
  RunSeconds(1);

  EXPECT_EQ(WidthOn(recovered->rawImage), 9);
  EXPECT_EQ(WidthOn(fallback->rawImage), 3);
}

TEST_F(PicturePipelineTest, TheDetailViewKeepsItsThumbnailWhenTheFullSizeFails) {
  RawImage* const image = NewImage();
  auto* const detail = image->sceneObject()->AddComponent<DetailTextureComp>();
  detail->image = image;
  // No fox_H.png is served, so the thumbnail of width 2 has to stay. For owl the full size of
  // width 11 takes over, and in the end neither thumbnail may still be held in memory.
  detail->LoadPicture("fox", false, false);
  RunSeconds(5);
  EXPECT_EQ(WidthOn(image), 2);

  ServeFile("/owl_H.png", Png(11));
  ListPictures();
  detail->LoadPicture("owl", false, false);
  RunSeconds(5);
  EXPECT_EQ(WidthOn(image), 11);
  EXPECT_FALSE(Cached("fox") || Cached("owl"));
}

TEST_F(PicturePipelineTest, APrefetchedThumbnailShowsWhicheverFrameItsCellArrivesIn) {
  GameAssetBackgroundLoader::Instance()->TryToLoadImageIcons({"fox", "owl", "fox"}, true);
  std::vector<const BasePictureComp*> cells;
  ASSERT_TRUE(RunUntil([this] { return Downloads("/owl_L.png") > 0; }));
  // One cell is added per frame once the owl download is counted, so the five meet the prefetch at
  // different stages of its work.
  for (int frame = 0; frame < 5; ++frame, RunFrames()) cells.push_back(NewCell("owl"));
  RunSeconds(0.5);

  for (const BasePictureComp* cell : cells) EXPECT_EQ(WidthOn(cell->rawImage), 3);
  EXPECT_EQ(Downloads("/fox_L.png"), 1);
  EXPECT_FALSE(Cached("fox"));
  EXPECT_TRUE(FileExists(PathDefine::GetPicTexturePath("fox", NoPaint_Low)));
}

TEST_F(PicturePipelineTest, AProtectedTextureOutlastsItsDelay) {
  const auto entry = DataCacheManager::Instance()->CacheTexture("fox", Paint_High, PicAspectType::Normal,
                                                                Texture2D::Create(1, 1), true);
  // The next test sees an unprotected texture gone about 1.1 seconds after its release; with three
  // seconds of protection it must still be there at 2.9 and be gone at 2.9 + 0.7 = 3.6.
  entry->SetProtectedTime(3);
  entry->Release();
  RunSeconds(2.9);
  EXPECT_TRUE(entry->GetTexture());
  RunSeconds(0.7);
  EXPECT_FALSE(entry->GetTexture());
}

// A tick finds nothing to do while every entry is held, so it wakes no loop then; one that is let go is
// still released on time.
TEST_F(PicturePipelineTest, OnlyALetGoTextureHasTheLoopWokenForItsTick) {
  const auto entry = DataCacheManager::Instance()->CacheTexture("fox", Paint_High, PicAspectType::Normal,
                                                                Texture2D::Create(1, 1), true);
  entry->Retain();
  RunSeconds(1);
  const std::optional<double> held = RoutineScheduler::SecondsUntilDue();
  // Having nothing due passes as well. The message reads `held` only when the check fails, and
  // then it has a value.
  EXPECT_TRUE(!held || *held > 0.5) << *held;
  entry->Release();
  RunFrames(1);
  // Having nothing due counts as 1 and fails here, since the release needs a tick within half a
  // second.
  EXPECT_LE(RoutineScheduler::SecondsUntilDue().value_or(1), 0.5);
  RunSeconds(1.1);
  EXPECT_FALSE(entry->GetTexture());
}

TEST_F(PicturePipelineTest, AnAnimatedPicturePlaysFromADownloadedBundle) {
  const std::string name = "fa_color_fox.aba";
  const Bundle bundle{name,
                      {{"anim.json", ToBytes(R"({"fps":10,"textures":["a","b","c"]})")},
                       {"a.png", ToBytes(Png(1))},
                       {"b.png", ToBytes(Png(2))},
                       {"c.png", ToBytes(Png(3))}}};
  Serve(NetUrlDefine::GetAssetbundleUrl(AssetbundleType::FAData_Color, "fox").urlContent(),
        {.body = ToText(WriteBundle(bundle))});
  RawImage* const image = NewImage();
  CacheExtension::LoadAndPlayAPAnimation(image, "fox", true);
  ASSERT_TRUE(RunUntil([image] { return image->texture() != nullptr; }));

  std::vector<int> shown;
  // Six frames move the animation on by one texture. It runs back and forth, not round: the widths
  // 2, 3, 2, 1, 2, 3 are b, c, b, a, b, c.
  for (RunFrames(2); shown.size() < 6; RunFrames(6)) shown.push_back(WidthOn(image));
  EXPECT_THAT(shown, testing::ElementsAre(2, 3, 2, 1, 2, 3));

  CacheExtension::SetTexture(image, nullptr);
  RunSeconds(3.1);
  EXPECT_FALSE(AssetbundleCacheManager::Instance()->GetBundleCache(name));
  EXPECT_EQ(Resource::Count<AssetBundle>(), 0);
}

}  // namespace
}  // namespace hueloom::test
