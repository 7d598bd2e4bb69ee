// What textures show: orientation, files, regions, mipmaps, and pictures given in bands or streamed.
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <thread>

#include "engine/core/jobs.h"
#include "engine/render/mip_chain.h"
#include "render_fixture.h"

namespace hueloom::test {
namespace {

// The 4 by 4 texture takes on the picture's size when it loads. Pixels are listed from the bottom
// row up, so red over green must be drawn as green, then red. A load that fails only returns
// false, and the same texture then loads a real picture.
TEST_F(RenderTest, TexturesKeepTheirOrientationThroughBlitReadBackAndFiles) {
  const Bitmap image = RedOverGreen();
  Texture2D* texture = Texture2D::Create(4, 4);
  EXPECT_FALSE(texture->LoadImage(AsBytes("not a picture")));
  ASSERT_TRUE(texture->LoadImage(EncodePng(image), true));
  const TemporaryTexture target(1, 2);
  EXPECT_THAT(Drawn(texture, target.get()), testing::ElementsAre(kGreen, kRed));
  EXPECT_EQ(texture->ToBitmap(), image);
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST_F(RenderTest, AReadableTextureIsEncodedAsItReads) {
  // Rows of their own and translucent, so that a flip or an RGB24 texel's unread alpha would show.
  Bitmap image(3, 2);
  image.pixels = {255, 0,  0,  128, 0,  255, 0,  128, 0,  0,   255, 128,
                  10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 0};
  for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    Texture2D* texture = Texture2D::FromBitmap(image, format);
    EXPECT_EQ(DecodeImage(texture->EncodeToPNG()), texture->ToBitmap()) << static_cast<int>(format);
  }
}

TEST_F(RenderTest, MipmapsMadeAheadLookLikeThoseMadeAtUpload) {
  const Bitmap image = Patterned(32, 8, 7919);
  // Sides are halved, rounded down and kept at 1 or more, and the full size is not among the
  // levels: 6x8 gives 3x4, 1x2 and 1x1.
  EXPECT_EQ(SmallerLevels(Bitmap(6, 8)).size(), 3);
  const std::vector<Bitmap> levels = SmallerLevels(image);
  // 32x8 gives 16x4, 8x2, 4x1, 2x1 and 1x1. The test stops here on a wrong count, since back() on
  // an empty vector is undefined.
  ASSERT_EQ(levels.size(), 5);
  EXPECT_EQ(std::pair(levels.back().width, levels.back().height), std::pair(1, 1));
  Texture2D* own = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  own->SetBitmap(image);
  Texture2D* ahead = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  ahead->SetBitmap(image, levels);
  ExpectEveryLevelAsIn(own, ahead, 32, 8);
}

TEST_F(RenderTest, AnAlphaTextureTakesLaterRegionsAndSamplesAsWhite) {
  Texture2D* glyphs = Texture2D::Create(3, 3, TextureFormat::Alpha8);
  const TemporaryTexture target(3, 3);
  // This draw comes before any region is set, so the later Apply() has to change a texture already
  // drawn, not one shown for the first time.
  Graphics::Blit(glyphs, target.get());
  glyphs->SetRegion(1, 2, 2, 1, Bytes{10, 20});
  // Two texels from x = 2 would reach past the width of 3. Were the region clipped instead of
  // refused, the 99 would replace the 20 checked below.
  glyphs->SetRegion(2, 2, 2, 1, Bytes{99, 99});  // Does not fit.
  glyphs->Apply();
  Graphics::Blit(glyphs, target.get());
  EXPECT_EQ(ReadBack(target.get())->GetPixel(2, 2), (Color32{255, 255, 255, 20}));
}

TEST_F(RenderTest, ATextureOnTheGpuAloneTakesRegionsStraightThere) {
  Texture2D* glyphs = Texture2D::Create(3, 3, TextureFormat::Alpha8);
  glyphs->WriteRegion(0, 0, 1, 1, Bytes{50});  // Ignored while it keeps its pixels.
  // From here on the texture keeps no pixels of its own, which is what lets the WriteRegion()
  // calls below take effect, with no further Apply().
  glyphs->Apply(true);
  const TemporaryTexture target(3, 3);
  Graphics::Blit(glyphs, target.get());
  glyphs->WriteRegion(1, 2, 2, 1, Bytes{10, 20});
  glyphs->WriteRegion(2, 2, 2, 1, Bytes{99, 99});  // Does not fit.
  glyphs->WriteRegion(0, 1, 1, 1, Bytes{30});
  Graphics::Blit(glyphs, target.get());
  const Ref<Texture2D> shown = ReadBack(target.get());
  // Alpha 0 shows that the early 50 was dropped and not merely put off until Apply(). The texel at
  // 2, 2 shows the second byte of the row begun at x = 1.
  EXPECT_EQ(shown->GetPixel(0, 0).a, 0);
  EXPECT_EQ(shown->GetPixel(2, 2).a, 20);
  EXPECT_EQ(shown->GetPixel(0, 1).a, 30);
}

TEST_F(RenderTest, AMipmappedTextureShowsItsMeanWhenSmallAlsoAfterAChange) {
  Texture2D* texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, true);
  texture->SetFilterMode(FilterMode::Trilinear);
  texture->SetPixels32(std::vector<Color32>(16, kRed));
  texture->Apply();
  const TemporaryTexture target(1, 1);
  EXPECT_THAT(Drawn(texture, target.get()), testing::ElementsAre(kRed));

  // Four by two texels of four bytes are the 32 zeros, which blank half of the picture. The
  // smaller levels must follow: eight red and eight clear texels average to 127.5, rounded to 128
  // in red and in alpha.
  texture->SetRegion(0, 0, 4, 2, std::vector<uint8_t>(32, 0));
  texture->Apply();
  EXPECT_THAT(Drawn(texture, target.get()), testing::ElementsAre(Color32{128, 0, 0, 128}));
}

// Point sampling reads the largest level only; trilinear onto one texel, the smallest. Whether `a` and `b`
// draw alike both ways, onto `whole` (of the picture's size) and onto one texel.
void ExpectDrawnAlikeAtBothEnds(Texture2D* a, Texture2D* b, RenderTexture* whole) {
  const TemporaryTexture tiny(1, 1);
  for (const auto& [filter, target] :
       {std::pair(FilterMode::Point, whole), std::pair(FilterMode::Trilinear, tiny.get())}) {
    std::vector<std::vector<Color32>> drawn;
    for (Texture2D* texture : {a, b}) {
      texture->SetFilterMode(filter);
      drawn.push_back(Drawn(texture, target));
    }
    EXPECT_EQ(drawn[0], drawn[1]) << static_cast<int>(filter);
  }
}

TEST_F(RenderTest, ATextureGivenInBandsOfRowsDrawsAsOneGivenWhole) {
  const Bitmap image = Patterned(64, 48, 37);
  const TemporaryTexture whole(64, 48);
  for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    SCOPED_TRACE(static_cast<int>(format));
    Texture2D* given = Texture2D::Create(1, 1, format, true);
    given->SetBitmap(image, SmallerLevels(image), true);
    Texture2D* banded = Texture2D::ForRows(64, 48, format);
    for (int top = 0; top < image.height; top += 20) {
      banded->WriteRows(top, RowsOf(image, top, std::min(20, image.height - top)));
    }
    banded->WriteSmallerLevels(SmallerLevels(image));
    EXPECT_FALSE(banded->isReadable());
    ExpectDrawnAlikeAtBothEnds(given, banded, whole.get());
    Destroy(given);
    Destroy(banded);
  }
}

TEST_F(RenderTest, ATextureLeavingOutItsLargestLevelDrawsAsTheWholeOneWhereverThatLevelIsNotRead) {
  const Bitmap image = Patterned(64, 48, 37);
  Texture2D* given = Texture2D::Create(1, 1, TextureFormat::RGBA32, true);
  given->SetBitmap(image, SmallerLevels(image), true);
  const auto encoded = std::make_shared<const Bytes>(EncodePng(image));
  // The callback is how the texture gets its largest level later: it decodes the kept PNG on a
  // job. Both lambdas hold the shared pointer, so the bytes last until the job is done, whenever
  // it runs.
  Texture2D* banded = Texture2D::ForRows(64, 48, TextureFormat::RGBA32, [encoded](auto stream) {
    Jobs::Run([encoded, stream] { stream->Decode(*encoded, {64, 48}, 20); });
  });
  // The rows written are those of the 32x24 half, in bands of 10, 10 and 4. That makes one level
  // left out, while size() still tells the full 64x48.
  const Bitmap half = HalveOnce(image);
  for (int top = 0; top < half.height; top += 10) {
    banded->WriteRows(top, RowsOf(half, top, std::min(10, half.height - top)));
  }
  banded->WriteSmallerLevels(SmallerLevels(half));
  EXPECT_EQ(banded->levelsLeftOut(), 1);
  EXPECT_EQ(banded->size(), Vec2(64, 48));

  const TemporaryTexture full(64, 48);
  const TemporaryTexture quarter(16, 12);
  const auto drawnAlike = [&](FilterMode filter, RenderTexture* target) {
    std::vector<std::vector<Color32>> drawn;
    for (Texture2D* texture : {given, banded}) {
      texture->SetFilterMode(filter);
      drawn.push_back(Drawn(texture, target));
    }
    return drawn[0] == drawn[1];
  };
  // At a quarter of the size the 16x12 level is read, which both textures have. Point sampling at
  // full size reads the level left out, so there the two must differ until MakeWhole().
  EXPECT_TRUE(drawnAlike(FilterMode::Trilinear, quarter.get()));
  EXPECT_FALSE(drawnAlike(FilterMode::Point, full.get()));
  // On a stepped clock, the decode is waited for.
  banded->MakeWhole(false);
  EXPECT_EQ(banded->levelsLeftOut(), 0);
  EXPECT_TRUE(drawnAlike(FilterMode::Point, full.get()));
  EXPECT_TRUE(drawnAlike(FilterMode::Trilinear, quarter.get()));
  banded->LeaveOutLargest();
  EXPECT_EQ(banded->levelsLeftOut(), 1);
  EXPECT_TRUE(drawnAlike(FilterMode::Trilinear, quarter.get()));
  Destroy(given);
  Destroy(banded);
}

TEST_F(RenderTest, AStreamedTextureStartsItsDecodeInTheFramesAndItsFirstDrawWaitsForTheRest) {
  const Bitmap image = Patterned(32, 8, 7919);
  Texture2D* whole = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  whole->SetBitmap(image);
  std::shared_ptr<RowStream> stream;
  Texture2D* streamed =
      Texture2D::Streamed(32, 8, [&stream](std::shared_ptr<RowStream> given) { stream = std::move(given); });
  EXPECT_FALSE(streamed->isReadable());
  RunFrames(2);  // The first frame of all leaves it be.
  ASSERT_TRUE(stream) << "the frames make the storage and start the decode, before any draw";
  // Rows 0 to 3 are handed over before the draw, the other four by a thread that sleeps first, so
  // the first Blit() normally starts on an unfinished picture and has to wait for End().
  stream->Give(0, RowsOf(image, 0, 4));
  RunFrames();
  std::thread decoder([&stream, &image] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stream->Give(4, RowsOf(image, 4, 4));
    stream->Give(0, Bitmap(16, 4));  // Of another width: left out.
    stream->End(SmallerLevels(image));
  });
  for (Texture2D* texture : {whole, streamed}) texture->SetFilterMode(FilterMode::Trilinear);
  for (int level = 0; level <= 5; ++level) {
    // Each target has the size of one level, from 32x8 down to 1x1, so that trilinear filtering
    // reads just that level; max() keeps the short side from reaching 0 at 8 >> 4.
    const TemporaryTexture seen(std::max(32 >> level, 1), std::max(8 >> level, 1));
    Graphics::Blit(streamed, seen.get());
    // Joined only after the first draw, as joining before it would hide a draw that does not wait.
    if (level == 0) decoder.join();
    const std::vector<Color32> shown = ReadBack(seen.get())->GetPixels32();
    EXPECT_EQ(shown, Drawn(whole, seen.get())) << level;
  }

  // A decode that fails leaves it transparent at every level, whatever had come.
  Texture2D* failed = Texture2D::Streamed(32, 8, [&image](const std::shared_ptr<RowStream>& given) {
    given->Give(0, RowsOf(image, 0, 8));
    given->End(std::nullopt);
  });
  failed->SetFilterMode(FilterMode::Trilinear);
  for (const int side : {32, 1}) {
    const TemporaryTexture seen(side, side);
    EXPECT_THAT(Drawn(failed, seen.get()), testing::Each(Color32{0, 0, 0, 0})) << side;
  }
}

TEST_F(RenderTest, TemporariesAreReusedAndFreedWhenIdle) {
  const Ref<RenderTexture> first = RenderTexture::GetTemporary(16, 16);
  const TemporaryTexture held(16, 16);
  EXPECT_NE(held.get(), first.get());
  RenderTexture::ReleaseTemporary(first);
  EXPECT_EQ(TemporaryTexture(16, 16).get(), first.get());
  const Ref<RenderTexture> stillHeld = held.get();
  RunSeconds(4);
  // Four idle seconds free the released texture and empty the Ref to it, while the one still held
  // lives on.
  EXPECT_FALSE(first);
  EXPECT_TRUE(stillHeld);
}

}  // namespace
}  // namespace hueloom::test
