/*
 * Checks the pictures that leave the game through the export folder, and the textures composed or
 * rendered for them. Most photographs here are flat images of one level, so a few sampled pixels
 * tell whether a mark, a tile or a card landed in its place. Saving, sharing and card rendering
 * finish in later frames, so game time has to run before their results are read.
 */
#include "account/export/pic_composer.h"
#include "account/export/save_pic_render_controller.h"
#include "account/game_helper.h"
#include "app/storage/path_define.h"
#include "engine/codec/image.h"
#include "engine/codec/url.h"
#include "engine/kit/kit.h"
#include "engine/storage/files.h"
#include "support/puzzle_player.h"
#include "support/returning_player.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

const std::string kGuidePicture = "jig_Wc4WIr5h5k";

std::string PhotographOf(const std::string& picture) {
  return PathDefine::GetPicTexturePath(picture, PicTextureType::Paint_High);
}

void StoreFlatPhotograph(const std::string& picture, std::uint8_t level) {
  Bitmap image(1024, 1024);
  // Every fourth byte is alpha and stays 255, so the image is an opaque grey.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : level;
  WriteFileSafely(PhotographOf(picture), EncodePng(image));
}

std::vector<Bytes> ExportedFiles() {
  const std::string folder = Application::dataDir() / "Pictures/Hueloom/";
  std::vector<Bytes> files;
  for (const std::string& name : ListFiles(folder)) files.push_back(*ReadFile(folder + name));
  return files;
}

TEST(Export, SaveAndShareWriteTheFinishedPictureUnmarked) {
  Driver game({.offline = true});
  game.Run("place all");
  UntilWindow("Panel_SpecialJigsawFinishView");

  TapNode("share_btn");
  RunSeconds(1);
  ASSERT_EQ(ExportedFiles().size(), 1u);
  // Sharing a finished picture gives the stored file byte for byte: nothing is drawn on it and it
  // is not encoded again.
  EXPECT_EQ(ExportedFiles()[0], ReadFile(PhotographOf(kGuidePicture)));
  EXPECT_FALSE(IsWindowShown("Panel_LoadingMask"));

  TapNode("save_btn");
  UntilWindow("Panel_CommonTipView");
  ASSERT_EQ(ExportedFiles().size(), 2u);
  for (const Bytes& file : ExportedFiles()) EXPECT_GE(DecodeImage(file).value().width, 1024);
}

TEST(Export, AnUnfinishedPictureIsMarkedInItsBottomRightCorner) {
  const ReturningPlayer player;
  StoreFlatPhotograph("unfinished", 250);
  bool shared = false;
  GameHelper::SharePicToSocial("unfinished", [&](bool success) { shared = success; });
  // An id that leads out of the folder writes nothing, so one file is expected from the two calls.
  GameHelper::SharePicToSocial("../unfinished", {});
  RunSeconds(0.5);

  EXPECT_TRUE(shared);
  ASSERT_EQ(ExportedFiles().size(), 1u);
  const Bitmap image = DecodeImage(ExportedFiles()[0]).value();
  // The mark darkens this point from 250 to below 180. The point to its left, and the one at the
  // top where an upside-down image would carry the mark, stay untouched.
  EXPECT_LT(image.At(940, 1015)[0], 180);
  EXPECT_EQ(image.At(850, 1015)[0], 250);
  EXPECT_EQ(image.At(940, 9)[0], 250);
}

TEST(Export, ComposedPicturesReadFromTheTopLeft) {
  const ReturningPlayer player;
  StoreFlatPhotograph("a", 10);
  StoreFlatPhotograph("b", 100);
  // Four pictures make two rows of 512-pixel cells: 200 falls in the first cell, 800 in the
  // second. The missing photograph leaves its cell white.
  const Bitmap image = PicComposer::CreateComposedTex(false, {"a", "b", "missing", "a"})->ToBitmap();
  ASSERT_EQ(image.width, 1024);
  EXPECT_EQ(image.At(200, 200)[0], 10);
  EXPECT_EQ(image.At(800, 200)[0], 100);
  EXPECT_EQ(image.At(200, 800)[0], 255);
}

class BlackCard : public Component, public IRenderImageObject {
  void SetData(const std::any&, bool) override {}
  bool IsPictureLoadFinish() const override { return true; }
  Vec2 GetSize() const override { return {300, 450}; }
};

TEST(Export, ACardFillsItsPictureAndASecondRequestIsRefused) {
  ReturningPlayer player;
  const Template card("", [](SceneObject* root) {
    kit::Root(root).With<BlackCard>().Add({kit::Box(Color::Black()).Size(300, 450)});
  });
  std::vector<Texture2D*> answers;
  for (int request = 0; request < 2; ++request) {
    SavePicRenderController::Instance()->RenderPic_Achievement(
        &card, {}, [&](Texture2D* picture) { answers.push_back(picture); });
  }
  RunSeconds(0.5);

  ASSERT_EQ(answers.size(), 2u);
  // The refusal comes while the first card is still being rendered, so the second request's null
  // is the first answer.
  EXPECT_FALSE(answers[0]);
  EXPECT_EQ(player.errors.Take().size(), 1u);
  const Bitmap image = answers[1]->ToBitmap();
  // 300 by 450 is scaled by 512 / 300 to 512 by 768, and black near both corners shows that no
  // margin is left.
  ASSERT_EQ(Vec2i(image.width, image.height), Vec2i(512, 768));
  EXPECT_EQ(image.At(2, 2)[0], 0);
  EXPECT_EQ(image.At(509, 765)[0], 0);
}

}  // namespace
}  // namespace hueloom::test
