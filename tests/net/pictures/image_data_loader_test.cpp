#include "app/startup/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/codec/image.h"
#include "engine/storage/files.h"
#include "formats/image_data_parser.h"
#include "net/catalogue/buildin_pic_data_proxy.h"
#include "net/catalogue/net_data_manager.h"
#include "net/catalogue/net_picture_load_manager.h"
#include "net/net_test.h"
#include "net/pictures/cache/data_cache_manager.h"
#include "net/url/net_url_define.h"
#include "support/error_capture.h"

namespace hueloom::test {
namespace {

using enum ImageDataLoadType;
using enum LoadResultType;

// Files are told apart by their size field. The line drawing is 8 wide, and the icon 4.
Bytes File(int size) {
  ImageData data;
  data.metaData.size = size;
  data.imageBytes = EncodePng(Bitmap(8, 8));
  data.imageIconBytes = EncodePng(Bitmap(4, 4));
  return ImageDataParser::ToImageDataBytesAndEncode(data, 0x5A);
}

// "fox" is in the catalogue and "owl" is built in.
class ImageDataLoaderTest : public NetTest {
 protected:
  void SetUp() override {
    Assets::SetRoot(TempDir() / "assets");
    WriteAsset("Builtin/picConfig/config.json", ToBytes(R"([{"picName":"owl"}])"));
    DataManager::Instance()->buildinPicDataProxy()->Load();
    NetDataManager::Instance()->LoadData();
    ASSERT_TRUE(RunUntil([] { return NetDataManager::Instance()->isDone(); }));
    ServeData("gallery", R"({"picList":[{"picName":"fox","picType":7,"picUnlockDate":"20240301"}]})");
    bool listed = false;
    NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(0, "tab", [&](auto, int) { listed = true; });
    ASSERT_TRUE(RunUntil([&] { return listed; }));
    ServeFox(File(1));
  }

  static void WriteAsset(const std::string& path, const Bytes& bytes) {
    const std::filesystem::path file = TempDir() / "assets" / path;
    ASSERT_TRUE(CreateFolder(file.parent_path()) && WriteFileSafely(file, bytes));
  }
  void ServeFox(const Bytes& bytes) { Serve(m_foxPath, {.body = ToText(bytes)}); }
  int Downloads() const { return m_server.Count(m_foxPath) + m_mirror.Count(m_foxPath); }

  // The size field of what was loaded, or 0.
  static int Load(const std::string& name, ImageDataLoadType loadType) {
    std::optional<int> size;
    const auto onFinish = [&](const std::shared_ptr<IImageDataCache>& entry, LoadResultType result, int) {
      EXPECT_EQ(result, entry ? Success : Failed);
      size = entry ? entry->GetImageData()->metaData.size : 0;
      if (entry) entry->Release();
    };
    DataManager::LoadImageDataWithLoadType(name, LoadPriority::Normal, loadType, onFinish, 0);
    EXPECT_TRUE(RunUntil([&] { return size.has_value(); }));
    RunFrames(2);
    return size.value_or(0);
  }

  static void ForgetCache() {
    DataCacheManager::Instance()->ReleaseAllImageDatas();
    ASSERT_TRUE(RunUntil([] { return !DataCacheManager::Instance()->GetImageDataCache("fox"); }));
  }

  const std::string m_foxPath = "/release/1.0/ImageDatas/fox.npic";
};

TEST_F(ImageDataLoaderTest, ACataloguePictureComesFromTheHostThenTheCacheThenItsFile) {
  EXPECT_EQ(Load("unlisted", CheckUpdate), 0);
  EXPECT_EQ(Load("fox", LocalOnly), 0);
  EXPECT_EQ(Downloads(), 0);
  EXPECT_EQ(Load("fox", CheckUpdate), 1);

  const std::string file = PathDefine::GetDownloadedImageDataPath("fox");
  EXPECT_EQ(ReadFile(file), File(1));
  ASSERT_TRUE(WriteFileSafely(file, File(2)));
  EXPECT_EQ(Load("fox", CheckUpdate), 1);
  ForgetCache();
  EXPECT_EQ(Load("fox", CheckUpdate), 2);
  EXPECT_EQ(Downloads(), 1);

  ServeFox(File(3));
  EXPECT_EQ(Load("fox", NeedUpdate), 3);
}

TEST_F(ImageDataLoaderTest, ABuiltInPictureNeverDownloads) {
  const size_t requests = m_server.requests().size() + m_mirror.requests().size();
  EXPECT_EQ(Load("owl", NeedUpdate), 0);
  WriteAsset("ImageDatas/owl.npic", File(5));
  EXPECT_EQ(Load("owl", NeedUpdate), 5);
  EXPECT_EQ(m_server.requests().size() + m_mirror.requests().size(), requests);
}

TEST_F(ImageDataLoaderTest, ABrokenFileIsFetchedAgainAndABrokenDownloadIsNotKept) {
  ErrorCapture errors;
  const Bytes broken = {1, 2, 0, 0, 0, 7, 7};
  const std::string file = PathDefine::GetDownloadedImageDataPath("fox");
  ASSERT_TRUE(CreateFolder(PathDefine::PicRawDataFolderPath()) && WriteFileSafely(file, broken));
  EXPECT_EQ(Load("fox", NoNeedUpdate), 1);
  ServeFox(broken);
  EXPECT_EQ(Load("fox", NeedUpdate), 0);
  EXPECT_EQ(ReadFile(file), File(1));
  EXPECT_EQ(errors.Take().size(), 2u);
}

TEST_F(ImageDataLoaderTest, CallersShareADownloadOrItsAbort) {
  std::vector<LoadResultType> results;
  std::vector<LoadProgressInfo> progress;
  const auto ask = [&] {
    DataManager::LoadImageData(
        "fox", LoadPriority::Normal, false, [&](LoadProgressInfo info) { progress.push_back(info); },
        [&](auto, LoadResultType result, int) { results.push_back(result); }, 0);
  };
  ask();
  DataManager::AbortImageDataLoading("fox", true);
  RunSeconds(0.5);
  ask();
  ask();
  RunSeconds(0.5);
  EXPECT_EQ(results, (std::vector{Failed_NetLoadingAbort, Success, Success}));
  EXPECT_EQ(DataCacheManager::Instance()->GetImageDataCache("fox")->referenceCount(), 2);
  EXPECT_TRUE(progress.at(0).isNet && progress.at(0).isOnStart);
}

TEST_F(ImageDataLoaderTest, TexturesAreMadeFromTheDataWhichIsThenLetGo) {
  using enum PicTextureType;
  std::map<int, int> widths;
  const auto onFinish = [&](const std::shared_ptr<ITextureCache>& entry, LoadResultType, int id) {
    widths[id] = entry ? entry->GetTexture()->width() : 0;
  };
  int id = 0;
  for (const PicTextureType type : {NoPaint_High, NoPaint_Middle, Paint_Low}) {
    DataManager::DoLoadPictureRaw("fox", type, PicAspectType::Normal, LoadPriority::Normal, onFinish, id++);
  }
  DataManager::LoadPictureFromImageData("fox", NoPaint_Low, PicAspectType::Normal, LoadPriority::Normal,
                                        false, onFinish, id);
  RunSeconds(0.5);
  EXPECT_EQ(widths, (std::map<int, int>{{0, 8}, {1, 1024}, {2, 0}, {3, 4}}));
  EXPECT_TRUE(FileExists(PathDefine::GetPicTexturePath("fox", NoPaint_Low)));
  EXPECT_EQ(DataCacheManager::Instance()->GetImageDataCache("fox")->referenceCount(), 0);
}

}  // namespace
}  // namespace hueloom::test
