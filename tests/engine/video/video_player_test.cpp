/*
 * Encodes a short clip of known colours, plays it into a render texture and reads single pixels
 * back to learn which part of the clip is showing. The fixture makes the clip and connects the
 * player's events to two counters before each test. The tests cover timing, pausing, the end and a
 * replay, then content that is no clip.
 */
#include "engine/video/video_player.h"

#include "engine/application/application.h"
#include "engine/codec/image.h"
#include "engine/render/render_texture.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace hueloom {
namespace {

constexpr int kSide = 32;

class VideoPlayerTest : public test::GraphicsTest {
 protected:
  // Four seconds: the top half is red for the first two and then blue, and the bottom half is black.
  void SetUp() override {
    // 40 frames at 10 a second make the four seconds, and the colour changes at frame 20.
    const auto encoder = VideoEncoder::Open(path, kSide, kSide, 10);
    ASSERT_TRUE(encoder);
    for (int frame = 0; frame < 40; ++frame) {
      Bitmap picture(kSide, kSide);
      // The rows are stored from the top, so the first 512 pixels are the upper 16 rows. Byte 0 of
      // a pixel is red and byte 2 is blue.
      for (int i = 0; i < kSide * kSide / 2; ++i) picture.pixels[i * 4 + (frame < 20 ? 0 : 2)] = 255;
      ASSERT_TRUE(encoder->Add(ConstVideoFrame::TopDown(picture.pixels.data(), kSide, kSide)));
    }
    ASSERT_TRUE(encoder->Finish());
    player->SetTargetTexture(target);
    player->onEndReached.Add([this] { ++ends; });
    player->onError.Add([this] { ++errors; });
  }

  // Heights count from the bottom: 28 lies in the coloured half and 4 in the black one, so a
  // flipped picture would fail. The scope keeps the target active for ReadPixels.
  Color32 PixelAtHeight(int y) {
    const ActiveTargetScope scope(target);
    const Ref<Texture2D> copy = Texture2D::Create(kSide, kSide);
    copy->ReadPixels({0, 0, kSide, kSide});
    return copy->GetPixel(kSide / 2, y);
  }

  const std::string path = test::TempDir() / "clip.mp4";
  Ref<VideoPlayer> player = SceneObject::Create("player")->AddComponent<VideoPlayer>();
  Ref<RenderTexture> target = RenderTexture::Create(kSide, kSide);
  int ends = 0;
  int errors = 0;
};

TEST_F(VideoPlayerTest, PlaysUprightInTimeAndEndsOnce) {
  player->Prepare("file://" + path);
  ASSERT_TRUE(test::RunUntil([&] { return player->isPrepared(); }));
  EXPECT_NEAR(player->info().seconds, 4, 0.01);
  EXPECT_GT(PixelAtHeight(28).r, 240);
  EXPECT_LT(PixelAtHeight(4).r, 15);

  player->Play();
  test::RunSeconds(1.9);
  // The paused second must not count: the clip stays at 1.9 and is still red, then 0.2 more brings
  // it to 2.1 and blue.
  Application::SetPaused(true);
  test::RunSeconds(1);
  Application::SetPaused(false);
  EXPECT_GT(PixelAtHeight(28).r, 240);
  test::RunSeconds(0.2);
  EXPECT_GT(PixelAtHeight(28).b, 240);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(test::DueAfterFrame(), 0.0) << "a clip that plays asks for its frames";
  test::RunSeconds(3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(test::DueAfterFrame(), std::nullopt) << "an ended clip lets the loop rest";

  // Playing an ended clip starts it over, and the first picture is in the target before another
  // frame runs.
  player->Play();
  EXPECT_GT(PixelAtHeight(28).r, 240);
  EXPECT_EQ(errors, 0);
}

TEST_F(VideoPlayerTest, AFileThatIsNoClipIsAnError) {
  const Bytes clip = ReadFile(path).value();
  // The playlist names the good clip that lies beside it, so a player that followed playlists
  // would play it and report no error.
  const std::string playlist = "ffconcat version 1.0\nfile clip.mp4\n";
  const std::string other = test::TempDir() / "other.mp4";
  for (const ByteView content : {ByteView(clip).first(clip.size() / 2), AsBytes(playlist), ByteView()}) {
    WriteFileSafely(other, content);
    // One player takes all the contents in turn, so each must report its own error, and just once,
    // even though Play follows the failed Prepare.
    errors = 0;
    player->Prepare(other);
    player->Play();
    test::RunSeconds(5);
    EXPECT_EQ(errors, 1);
  }
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace hueloom
