#include "net/catalogue/buildin_pic_data_proxy.h"

#include <gmock/gmock.h>

#include "app/storage/path_define.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

TEST(BuildinPicDataProxy, ListsOnlyPicturesWhoseThumbnailsAreInPlace) {
  const TestPhone phone;
  Assets::SetRoot(TempDir() / "assets");
  const std::string folder = Assets::root() + "/Builtin/picConfig/";
  WriteFileSafely(folder + "config.json",
                  AsBytes(R"([{"picName":"fox"},{"picName":"owl"},{"picName":"koi"}])"));
  for (const char* name : {"fox_L", "fox_H", "fox_PL", "owl_L", "owl_PL", "koi_L", "koi_H", "koi_PL"}) {
    WriteFileSafely(folder + "ImageIcons/" + name + ".png", AsBytes("shipped"));
  }
  const std::string photograph = PathDefine::GetPicTexturePath("fox", PicTextureType::Paint_Low);
  WriteFileSafely(photograph, AsBytes("the player's"));
  SetWriteFaultHook([](const std::string& path) { return path.ends_with("koi_H.png") ? ENOSPC : 0; });

  BuildinPicDataProxy proxy;
  proxy.Load();
  EXPECT_THAT(proxy.GetBuiltinPicList(), testing::ElementsAre("fox"));
  EXPECT_TRUE(proxy.GetBuiltinPicture("owl")->GetIsLocal());
  EXPECT_EQ(ReadTextFile(PathDefine::GetPicTexturePath("fox", PicTextureType::NoPaint_High)), "shipped");
  EXPECT_EQ(ReadTextFile(photograph), "the player's");
}

}  // namespace
}  // namespace hueloom::test
