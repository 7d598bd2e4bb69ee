/*
 * Checks how a picture's two puzzle files are fetched, verified against the catalogue and cached,
 * and how a painted picture is made again from them. The stub server mostly answers with the path
 * asked for, so the text that Load returns shows at once which files were used. Announce states
 * the current paths and digests, and calling it again plays a change in the catalogue. Counts of
 * requests then tell a download from a use of the cache.
 */
#include <gmock/gmock.h>

#include "app/events/game_response.h"
#include "app/startup/data_manager.h"
#include "app/storage/path_define.h"
#include "engine/codec/base64.h"
#include "engine/codec/digest.h"
#include "engine/codec/image.h"
#include "engine/codec/json_value.h"
#include "engine/core/install.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "formats/jigsaw_data_parser.h"
#include "jigsaw/data/pjigsaw_data_loader.h"
#include "jigsaw/data/pjigsaw_paint_pic_recover.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "net/api/reply_records.h"
#include "net/catalogue/buildin_pic_data_proxy.h"
#include "net/catalogue/net_data_manager.h"
#include "net/pictures/cache/data_cache_manager.h"
#include "support/engine_test.h"
#include "support/stub_server.h"

namespace hueloom::test {
namespace {

// A picture that comes with the program; its two files lie in the JigsawDatas folder of the
// assets.
constexpr char kGuide[] = "jig_Wc4WIr5h5k";

class PuzzleLoaders : public GraphicsTest {
 protected:
  PuzzleLoaders() {
    Settings::Set("hosts.content", JsonArray{Json(server.origin()), Json(server.origin())});
    NetDataManager::Instance()->mD5ConfigDataProxy()->Load();
    NetDataManager::Instance()->netAssetDataProxy()->Load();
  }

  // The catalogue names the files of the picture "p", with the digests of what is served for them. Most are
  // served with their own path as their content.
  void Announce(const std::string& j, const std::string& jpic) {
    const auto file = [](const std::string& path) {
      // Asks the server's own handler for the body, so the digest fits what will be sent. A test
      // that wants a mismatch has to build its entry by hand.
      return AssetInfo{.md5 = Base64Encode(Md5(AsBytes(Reply({.path = "/" + path}).body))), .url = path};
    };
    const auto picture = std::make_shared<TempData_GalleryPicture>();
    picture->picName = "p";
    picture->picJBin = file(j);
    picture->picJpicBin = file(jpic);
    GameResponse::NetLoad::onFinishLoadPictureConfig.Raise({{picture}});
  }

  // Both results, "-" for a missing one.
  std::string Load(const std::string& picture = "p") {
    PJigsawDataLoader loader(picture);
    bool isDone = false;
    // Keeps the values of the latest load alone, so they can be checked for order.
    progress.clear();
    loader.Load([&] { isDone = true; }, [&](float value) { progress.push_back(value); });
    EXPECT_TRUE(RunUntil([&] { return isDone; }));
    const Bytes none = ToBytes("-");
    // The results are joined, puzzle file first: "/j1/pic1" means both came, and "-/pic1" that the
    // first is missing.
    return ToText(loader.ResultBytes_J().value_or(none)) + ToText(loader.ResultBytes_JPIC().value_or(none));
  }

  bool Recover(const std::string& picture) {
    PJigsawPaintPicRecover recover(picture);
    // Empty until the answer comes, which keeps a failure apart from no answer at all.
    std::optional<bool> result;
    recover.Load([&](bool success) { result = success; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value();
  }

  std::string Painted(const std::string& picture) {
    return PathDefine::GetPicTexturePath(picture, PicTextureType::Paint_High, PicAspectType::Normal, false);
  }

  static StubReply Reply(const StubRequest& request) {
    if (request.path == "/missing") return {.status = 404};
    // The container is well formed and only the image inside it is not, so the failure comes when
    // the image is decoded.
    if (request.path == "/junk")
      return {.body = ToText(JigsawDataParser::ToJigsawImageDataBytes({ToBytes("junk")}))};
    return {.body = request.path};
  }

  StubServer server{&Reply};
  std::vector<float> progress;
};

TEST_F(PuzzleLoaders, DownloadsOnlyWhatTheCacheLacksOrHoldsOutdated) {
  Announce("j1", "pic1");
  EXPECT_EQ(Load(), "/j1/pic1");
  Announce("j1", "pic2");
  EXPECT_EQ(Load(), "/j1/pic2");
  // Only the picture file changed between the two loads, so the puzzle file came from the cache
  // the second time.
  EXPECT_EQ(server.Count("/j1"), 1);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_THAT(progress, testing::Contains(1.0f).Times(1));

  // An empty file in the cache counts as lacking. It is fetched and written again, while the
  // intact picture file is left alone.
  ASSERT_TRUE(WriteFileSafely(PJigsawPathDefine::GetJigsaw_J_Path("p"), {}));
  EXPECT_EQ(Load(), "/j1/pic2");
  EXPECT_EQ(ReadTextFile(PJigsawPathDefine::GetJigsaw_J_Path("p")), "/j1");
  EXPECT_EQ(server.Count("/pic2"), 1);
}

TEST_F(PuzzleLoaders, AnOldFileDoesNotPassForCurrentAfterAFailedWrite) {
  Announce("j1", "pic1");
  Load();
  Announce("j2", "pic1");
  // Every write now fails as on a full disk. The load must still hand over the new file, though it
  // cannot keep it.
  SetWriteFaultHook([](const std::string&) { return ENOSPC; });
  EXPECT_EQ(Load(), "/j2/pic1");
  SetWriteFaultHook({});
  // With writing possible again, the file left from "j1" must not be taken for the new one just
  // because a newer load has been through.
  EXPECT_EQ(Load(), "/j2/pic1");
}

TEST_F(PuzzleLoaders, AFileThatIsNotTheCataloguesIsNeitherUsedNorKept) {
  Announce("j1", "pic1");
  const auto other = std::make_shared<TempData_GalleryPicture>();
  other->picName = "p";
  // The digest is that of "/j2" but the address leads to "/j1", so what arrives does not match and
  // is dropped.
  other->picJBin = {.md5 = Base64Encode(Md5(AsBytes("/j2"))), .url = "j1"};
  other->picJpicBin = {.md5 = Base64Encode(Md5(AsBytes("/pic1"))), .url = "pic1"};
  GameResponse::NetLoad::onFinishLoadPictureConfig.Raise({{other}});
  EXPECT_EQ(Load(), "-/pic1");
  EXPECT_FALSE(FileExists(PJigsawPathDefine::GetJigsaw_J_Path("p")));

  Announce("j1", "pic1");
  EXPECT_EQ(Load(), "/j1/pic1");
  // The refused file was not kept and has to be fetched a second time. The picture file matched,
  // was kept, and needs no second request.
  EXPECT_EQ(server.Count("/j1"), 2);
  EXPECT_EQ(server.Count("/pic1"), 1);
}

TEST_F(PuzzleLoaders, ACachedFileThatIsNotTheOneRecordedIsFetchedAgain) {
  Announce("j1", "pic1");
  EXPECT_EQ(Load(), "/j1/pic1");
  // Another picture's puzzle, whole and readable, in the place of this one's.
  ASSERT_TRUE(WriteFileSafely(PJigsawPathDefine::GetJigsaw_J_Path("p"), AsBytes("/j22")));
  EXPECT_EQ(Load(), "/j1/pic1");
  // One request for the first load and one to replace the file that did not match.
  EXPECT_EQ(server.Count("/j1"), 2);
  EXPECT_EQ(ReadTextFile(PJigsawPathDefine::GetJigsaw_J_Path("p")), "/j1");
  EXPECT_EQ(server.Count("/pic1"), 1);
}

TEST_F(PuzzleLoaders, AFailureShowsAsAMissingResult) {
  Announce("j1", "missing");
  EXPECT_EQ(Load(), "/j1-");
  // A picture that the catalogue does not know still gets its answer, with both results missing.
  EXPECT_EQ(Load("not in the catalogue"), "--");
}

TEST_F(PuzzleLoaders, AnAbortedOrDestroyedLoadIsSilentAndKeepsNothing) {
  Announce("j1", "pic1");
  PJigsawDataLoader aborted("p");
  aborted.Load([] { ADD_FAILURE(); }, {});
  aborted.Abort();
  PJigsawPaintPicRecover disposed("p");
  disposed.Load([](bool) { ADD_FAILURE(); });
  disposed.Dispose();
  // The loader is a temporary and is destroyed at the end of this statement, the third way to end
  // a load after Abort and Dispose.
  PJigsawDataLoader("p").Load([] { ADD_FAILURE(); }, {});
  // Time enough for replies already under way to arrive, which may then neither call back nor
  // write a file.
  RunSeconds(2);
  EXPECT_FALSE(aborted.ResultBytes_J());
  EXPECT_THAT(ListFiles(PJigsawPathDefine::JigsawDataFolderPath()), testing::IsEmpty());
}

TEST_F(PuzzleLoaders, ABuiltInPictureLoadsAndRecoversWithoutNetworkOrCache) {
  DataManager::Instance()->buildinPicDataProxy()->Load();
  const auto asset = [](const std::string& path) {
    return ToText(ReadFile(Install::assetsDir() / path).value());
  };
  // Compared inside EXPECT_TRUE, so a mismatch does not print two whole binary files.
  EXPECT_TRUE(Load(kGuide) ==
              asset("JigsawDatas/jig_Wc4WIr5h5k.j") + asset("JigsawDatas/jig_Wc4WIr5h5k.jpic"));

  ASSERT_TRUE(Recover(kGuide));
  // Recovering writes the painted picture to its file, and the check below finds it in the texture
  // cache as well.
  EXPECT_EQ(DecodeImage(ReadFile(Painted(kGuide)).value())->width, 1024);
  const auto cached = DataCacheManager::Instance()->GetTextureCache(kGuide, PicTextureType::Paint_High,
                                                                    PicAspectType::Normal);
  EXPECT_TRUE(cached && cached->GetTexture());
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  EXPECT_THAT(ListFiles(PJigsawPathDefine::JigsawDataFolderPath()), testing::IsEmpty());
}

TEST_F(PuzzleLoaders, APictureThatDoesNotDecodeIsNotRecovered) {
  Announce("j1", "junk");
  EXPECT_FALSE(Recover("p"));
  // A failed recovery must leave no file, which would otherwise pass for the painted picture.
  EXPECT_FALSE(FileExists(Painted("p")));
}

}  // namespace
}  // namespace hueloom::test
