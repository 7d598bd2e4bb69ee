// When a texture's storage is made, passed on and let go: the shelf of board-sized storages, textures on
// demand, and pages held over a board.
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <future>
#include <optional>

#include "driver_calls.h"
#include "engine/assets/asset_request.h"
#include "engine/assets/assets.h"
#include "engine/core/jobs.h"
#include "engine/render/mip_chain.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "render_fixture.h"
#include "support/resident_memory.h"

namespace hueloom::test {
namespace {

// The GL name of the texture's storage.
GLuint StorageOf(Texture* texture) {
  texture->Bind();
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  return static_cast<GLuint>(name);
}

// A board-sized picture, left: its storage goes to the shelf. Answers the storage's GL name.
GLuint ShelvedBoardStorage(const std::function<void(Texture2D*)>& drawn = {}) {
  Texture2D* board = Texture2D::ForRows(2048, 2048);
  board->WriteRows(0, Bitmap(2048, 1));
  const GLuint name = StorageOf(board);
  if (drawn) drawn(board);
  DestroyImmediate(board);
  FlushDestroyed();
  return name;
}

// A page that starts to decode (and never finishes) empties the shelf; the next frame's trim lets the
// storages go.
void EmptyShelf() {
  std::promise<std::optional<DecodedImage>> pixels;
  Texture2D* page = Texture2D::OnDemand(1024, 1024, [&pixels] { return pixels.get_future(); });
  page->Hold();
  RenderLoop::DrawFrameUnseen();
  page->LetGo();
  DestroyImmediate(page);
}

TEST_F(RenderTest, ABoardSizedPictureShowsNothingOfTheOneBeforeIt) {
  // Pictures of this size pass their storage on to the next of the same shape.
  Bitmap image(2048, 2048);
  const auto fill = [&image](Color32 color) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) std::memcpy(&image.pixels[i], &color, 4);
  };
  const auto destroy = [](Texture2D* texture) {
    DestroyImmediate(texture);
    FlushDestroyed();
  };
  const TemporaryTexture whole(64, 64);
  const TemporaryTexture tiny(1, 1);
  // Its storage is still 4 x 4 when it goes, so it must not be passed on as a picture's.
  Texture2D* resized = Texture2D::Create(4, 4, TextureFormat::RGBA32, true);
  Graphics::Blit(resized, tiny.get());
  fill(kRed);
  resized->SetBitmap(image, true);
  destroy(resized);

  for (const auto& [color, levelsAhead] :
       {std::pair(kRed, false), std::pair(kGreen, true), std::pair(kBlue, false)}) {
    fill(color);
    Texture2D* texture = Texture2D::Create(1, 1, TextureFormat::RGBA32, true);
    if (levelsAhead) {
      texture->SetBitmap(image, SmallerLevels(image), true);
    } else {
      texture->SetBitmap(image, true);
    }
    // Point sampling reads the largest level only; trilinear onto one texel, the smallest.
    for (const auto& [filter, target] :
         {std::pair(FilterMode::Point, whole.get()), std::pair(FilterMode::Trilinear, tiny.get())}) {
      texture->SetFilterMode(filter);
      EXPECT_THAT(Drawn(texture, target), testing::Each(color));
    }
    destroy(texture);
  }
}

TEST_F(RenderTest, ABoardsKeptStorageGoesBeforeAnotherLargeTextureIsMade) {
  const TemporaryTexture target(1, 1);
  struct Case {
    const char* what;
    std::function<Texture2D*()> make;
    bool keeps;
  };
  const std::vector<Case> cases{
      {"a thumbnail", [] { return Texture2D::FromBitmap(Bitmap(512, 512), TextureFormat::RGBA32, true); },
       true},
      {"a photograph", [] { return Texture2D::FromBitmap(Bitmap(1024, 1024), TextureFormat::RGBA32, true); },
       false},
      // Gone as soon as its decode starts, before its pixels are beside the kept storage.
      {"a page held",
       [] {
         Texture2D* page = Texture2D::OnDemand(1024, 1024, [] {
           std::promise<std::optional<DecodedImage>> pixels;
           pixels.set_value(DecodedImage{Bitmap(1024, 1024)});
           return pixels.get_future();
         });
         page->Hold();
         return page;
       },
       false},
  };
  for (const Case& next : cases) {
    const GLuint kept = ShelvedBoardStorage();
    ASSERT_TRUE(glIsTexture(kept)) << next.what;
    Texture2D* texture = next.make();
    Graphics::Blit(texture, target.get());
    EXPECT_EQ(glIsTexture(kept) == GL_TRUE, next.keeps) << next.what;
    texture->LetGo();
    Destroy(texture);
    // What is still kept serves the next board of the same shape.
    EXPECT_EQ(ShelvedBoardStorage() == kept, next.keeps) << next.what;
  }
}

// The driver queues a pass given while it still draws earlier ones apart from the passes after it, and keeps
// every texture that a queued pass sampled until its place in the queue is used for another: a storage that
// is deleted leaves memory once as many passes have come after it, each handed over. When the driver is done
// with them moves with the load; what the game deletes and hands over by the next frame does not.
TEST_F(RenderTest, AStorageLetGoLeavesMemoryByTheNextFrameThoughAPassQueuedBehindOthersDrewIt) {
  // The deepest place in the queue that was found still holding a board's storage: the 8th behind a busy
  // pass.
  constexpr size_t kDeepestHeld = 8;
  // Queued behind four.
  const auto queuedBehindABusyPass = [](Texture2D* board) {
    const TemporaryTexture busy(256, 256);
    const TemporaryTexture texel(1, 1);
    for (int draw = 0; draw < 200; ++draw) Graphics::Blit(Texture2D::White(), busy.get());
    glFlush();
    for (int pass = 0; pass < 3; ++pass) {
      Graphics::Blit(Texture2D::White(), texel.get());
      glFlush();
    }
    Graphics::Blit(board, texel.get());
    glFinish();
  };
  for (const bool queuedBehind : {false, true}) {
    const std::function<void(Texture2D*)> drawn =
        queuedBehind ? queuedBehindABusyPass : std::function<void(Texture2D*)>();
    // A board's picture, left and then taken off the shelf, and a page on demand let go after its last hold.
    for (const bool page : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", queuedBehind ? "queued behind, " : "", page ? "a page" : "a board"));
      EmptyShelf();
      RunFrames();
      Texture2D* held = nullptr;
      GLuint storage = 0;
      if (page) {
        held = Texture2D::OnDemand(
            2048, 2048,
            [] {
              std::promise<std::optional<DecodedImage>> pixels;
              Bitmap image(2048, 2048);
              std::ranges::fill(image.pixels, 128);
              pixels.set_value(DecodedImage{std::move(image)});
              return pixels.get_future();
            },
            true);
        held->Hold();
        storage = StorageOf(held);
        if (drawn) drawn(held);
        RunFrames();
      } else {
        storage = ShelvedBoardStorage(drawn);
      }
      ASSERT_TRUE(glIsTexture(storage));
      DriverCalls calls;
      if (page) {
        held->LetGo();
        RunFrames(2);
        DestroyImmediate(held);
      } else {
        EmptyShelf();
      }
      const DriverCalls::Storage* deleted = calls.Deleted(storage);
      ASSERT_TRUE(deleted);
      EXPECT_GE(calls.flushes - deleted->flushesBefore, kDeepestHeld);
    }
  }
}

// Destroyed at once, a texture lets go of its storage and its pixels then, not with its memory at the end of
// the frame: the finish's film, read and destroyed, stood beside the photograph made from it until then. The
// driver holds a deleted target while a pass that drew into it keeps its place in the queue, so the finish
// has it let go through passes of its own.
TEST_F(RenderTest, ATextureDestroyedAtOnceLetsGoOfItsStorageAtOnce) {
  constexpr size_t kDeepestHeld = 8;
  enum class Made { Target, PictureOnTheGpu, PixelsAlone };
  for (const Made made : {Made::Target, Made::PictureOnTheGpu, Made::PixelsAlone}) {
    SCOPED_TRACE(static_cast<int>(made));
    RunFrames();
    Texture* texture = nullptr;
    GLuint storage = 0;
    if (made == Made::Target) {
      RenderTexture* film = RenderTexture::Create(2048, 2048);
      storage = StorageOf(film);
      Graphics::Blit(Texture2D::White(), film);
      texture = film;
    } else {
      // Its pixels in memory, and, once bound, a copy of them on the GPU.
      Texture2D* picture = Texture2D::Create(2048, 2048);
      picture->Apply();
      if (made == Made::PictureOnTheGpu) storage = StorageOf(picture);
      texture = picture;
    }
    glFinish();
    [[maybe_unused]] const double held = HeapMegabytesInUse();
    DriverCalls calls;
    DestroyImmediate(texture);
    if (made == Made::PixelsAlone) {
#ifndef __SANITIZE_ADDRESS__
      // The pixels are 16 MiB of the game's own heap, which no pass of the driver holds. The address
      // sanitizer holds freed blocks back for a while, so only a plain build can tell.
      EXPECT_LT(HeapMegabytesInUse(), held - 15);
#endif
    } else {
      const DriverCalls::Storage* deleted = calls.Deleted(storage);
      ASSERT_TRUE(deleted);
      if (made == Made::Target) {
        // The release's own draws make storages, which the counter's list may move to hold.
        const size_t flushesBefore = deleted->flushesBefore;
        Texture2D::LetDeletedStorageGo();
        EXPECT_GE(calls.flushes - flushesBefore, kDeepestHeld);
      }
    }
    FlushDestroyed();
  }
}

TEST_F(RenderTest, ATextureOnDemandIsResidentFromTheFirstHoldUntilTheFrameAfterTheLast) {
  int loads = 0;
  Texture2D* texture = Texture2D::OnDemand(1, 2, [&loads] {
    ++loads;
    std::promise<std::optional<DecodedImage>> decoded;
    decoded.set_value(DecodedImage{RedOverGreen()});
    return decoded.get_future();
  });
  EXPECT_FALSE(texture->isResident());
  const Ref<Sprite> sprite = Sprite::Create(texture, {0, 0, 1, 2});
  RectTransform* shown = RectTransform::Create("shown");
  shown->sceneObject()->AddComponent<Image>()->SetSprite(sprite);
  EXPECT_TRUE(texture->isResident());
  const TemporaryTexture target(1, 2);
  EXPECT_THAT(Drawn(texture, target.get()), testing::ElementsAre(kGreen, kRed));

  // One window hidden as another that shows the same page opens keeps it.
  shown->sceneObject()->SetActive(false);
  RectTransform* next = RectTransform::Create("next");
  next->sceneObject()->AddComponent<Image>()->SetSprite(sprite);
  RunFrames();
  EXPECT_TRUE(texture->isResident());
  next->sceneObject()->SetActive(false);
  EXPECT_TRUE(texture->isResident());
  RunFrames();
  EXPECT_FALSE(texture->isResident());
  EXPECT_EQ(loads, 1);

  // Drawn with nothing holding it, it waits for its pixels.
  EXPECT_THAT(Drawn(texture, target.get()), testing::ElementsAre(kGreen, kRed));
  EXPECT_EQ(loads, 2);
}

// A thumbnail under a window that covers it need not keep its storage, but shows the same when it comes back.
TEST_F(RenderTest, APictureDecodedFromItsBytesLetsItsStorageGoWhenAskedAndNoImageShowsIt) {
  const auto decoded = [](bool readable) {
    const AssetRequest decode = AssetRequest::DecodeTexture(EncodePng(RedOverGreen()), !readable);
    while (!decode.isDone()) Jobs::WaitUntilIdle(std::chrono::seconds(1));
    return Ref<Texture2D>(decode.asset<Texture2D>());
  };
  const Ref<Texture2D> texture = decoded(false);
  ASSERT_TRUE(texture);
  const TemporaryTexture target(1, 2);
  const auto shown = [&] { return Drawn(texture, target.get()); };
  RectTransform* window = RectTransform::Create("window");
  RawImage* image = window->sceneObject()->AddComponent<RawImage>();
  image->SetTexture(texture);
  EXPECT_THAT(shown(), testing::ElementsAre(kGreen, kRed));

  for (int cover = 0; cover < 2; ++cover) {
    // Hidden alone, as a list's cell waiting for its next picture is, it keeps it.
    window->sceneObject()->SetActive(false);
    RunFrames();
    EXPECT_TRUE(texture->isResident()) << cover;
    texture->LetStorageGo();
    RunFrames();
    EXPECT_FALSE(texture->isResident()) << cover;
    window->sceneObject()->SetActive(true);
    EXPECT_TRUE(texture->isResident()) << cover;
    EXPECT_THAT(shown(), testing::ElementsAre(kGreen, kRed)) << cover;
  }

  // Given another, as a reused cell is, the image leaves it where it is; an image that shows it keeps it.
  image->SetTexture(nullptr);
  RunFrames();
  EXPECT_TRUE(texture->isResident());
  RectTransform::Create("other")->sceneObject()->AddComponent<RawImage>()->SetTexture(texture);
  texture->LetStorageGo();
  RunFrames();
  EXPECT_TRUE(texture->isResident());
  // A texture that may be read keeps its pixels.
  const Ref<Texture2D> readable = decoded(true);
  EXPECT_TRUE(readable->isReadable());
  EXPECT_EQ(readable->GetPixel(0, 0), kGreen);
}

// A badge page held over a finished board would otherwise decode beside the board's storages.
TEST_F(RenderTest, APageHeldBesideABoardSizedStorageDecodesOnceThatGoesOrSoonAfter) {
  enum class Then { BoardLeft, BoardStays, Drawn, HeldAhead };
  for (const Then then : {Then::BoardLeft, Then::BoardStays, Then::Drawn, Then::HeldAhead}) {
    const Ref<Texture2D> board = Texture2D::ForRows(2048, 2048);
    board->WriteRows(0, Bitmap(2048, 1));
    int loads = 0;
    Texture2D* page = Texture2D::OnDemand(2048, 2048, [&loads] {
      ++loads;
      std::promise<std::optional<DecodedImage>> failed;
      failed.set_value(std::nullopt);
      return failed.get_future();
    });
    if (then == Then::HeldAhead) {
      page->HoldAhead();
      EXPECT_EQ(loads, 1);
    } else {
      page->Hold();
      RunFrames(3);
      EXPECT_EQ(loads, 0) << static_cast<int>(then);
    }
    switch (then) {
      case Then::BoardLeft:
        DestroyImmediate(board.get());
        FlushDestroyed();
        RunFrames();
        break;
      case Then::BoardStays:
        RunSeconds(0.5);
        EXPECT_EQ(loads, 0);
        RunSeconds(0.6);
        break;
      case Then::Drawn: {
        const TemporaryTexture seen(4, 4);
        Graphics::Blit(page, seen.get());
        break;
      }
      case Then::HeldAhead:
        break;
    }
    EXPECT_EQ(loads, 1) << static_cast<int>(then);
    EXPECT_TRUE(page->isResident()) << static_cast<int>(then);
    RunFrames();
    EXPECT_EQ(loads, 1) << static_cast<int>(then);
    page->LetGo();
    DestroyImmediate(page);
    if (board) DestroyImmediate(board.get());
    FlushDestroyed();
  }
}

// Held over a finished board, a badge's page comes after the board's storage has gone, band by band into a
// storage of its own, so that no whole decoded copy stands beside that; and it shows what the same page
// decoded whole shows, at every level.
TEST_F(RenderTest, APagePutOffComesBandByBandAndShowsWhatItDecodedWholeShows) {
  Assets::SetRoot(TempDir() / "assets");
  constexpr int kSide = 2048;
  constexpr int kBandRows = 512;
  std::string bands;
  for (int band = 0; band < kSide / kBandRows; ++band) {
    Bitmap rows(kSide, kBandRows);
    for (int y = 0; y < kBandRows; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const int row = band * kBandRows + y;
        uint8_t* texel = rows.At(x, y);
        // Smooth, so that the files are small beside what is measured, and different in every row of 8.
        texel[0] = static_cast<uint8_t>(x >> 3);
        texel[1] = static_cast<uint8_t>(row >> 3);
        texel[2] = static_cast<uint8_t>((x + row) >> 4);
        texel[3] = static_cast<uint8_t>(255 - (x >> 4));
      }
    }
    bands += fmt::format("{}\"page_{}.png\"", band > 0 ? "," : "", band);
    WriteFileSafely(fmt::format("{}/sprites/page_{}.png", Assets::root(), band), EncodePng(rows));
  }
  WriteFileSafely(
      Assets::root() + "/sprites/atlas.json",
      AsBytes(fmt::format(R"({{"pages":["page.png"],"onDemand":[{{"page":"page.png","bands":[{}]}}],
                      "sprites":[{{"name":"badge","x":0,"y":0,"width":{},"height":{}}}]}})",
                          bands, kSide, kSide)));
  auto* const page = dynamic_cast<Texture2D*>(Assets::GetSprite("badge")->texture());
  ASSERT_TRUE(page);
  page->SetFilterMode(FilterMode::Trilinear);
  // Level 0 and the first levels below it, from targets made before anything is measured.
  std::vector<std::unique_ptr<TemporaryTexture>> seen;
  for (int level = 0; level <= 3; ++level)
    seen.push_back(std::make_unique<TemporaryTexture>(kSide >> level, kSide >> level));
  const auto shown = [&] {
    std::vector<std::vector<Color32>> levels;
    for (const auto& target : seen) {
      Graphics::Blit(page, target->get());
      levels.push_back(ReadBack(target->get())->GetPixels32());
    }
    return levels;
  };

  const TemporaryTexture drawn(4, 4);
  Texture2D* board = Texture2D::ForRows(kSide, kSide);
  board->WriteRows(0, Bitmap(kSide, 1));
  const unsigned boardStorage = StorageOf(board);
  page->Hold();
  RunFrames(2);
  ASSERT_FALSE(page->isResident());
  DriverCalls calls;
  DestroyImmediate(board);
  FlushDestroyed();
  RunFrames(8);
  Graphics::Blit(page, drawn.get());
  // Each storage is 21.3 MiB, and a band of the page 4. The board's storage goes before the page's is made,
  // and the page's largest level comes into it band by band. Decoded whole, the page stood beside the
  // board's storage as that went, and beside its own as that was made.
  using Kind = DriverCalls::Storage::Kind;
  const std::vector<DriverCalls::Storage>& storages = calls.storages;
  const auto boardGone = std::ranges::find_if(storages, [boardStorage](const DriverCalls::Storage& storage) {
    return storage.kind == Kind::Deleted && storage.name == boardStorage;
  });
  const auto pageMade = std::ranges::find_if(storages, [](const DriverCalls::Storage& storage) {
    return storage.kind == Kind::Made && storage.width == kSide && storage.height == kSide;
  });
  ASSERT_NE(boardGone, storages.end());
  ASSERT_NE(pageMade, storages.end());
  EXPECT_LT(boardGone, pageMade);
  int rowsFilled = 0;
  for (const DriverCalls::Storage& storage : storages) {
    if (storage.kind == Kind::Filled && storage.name == pageMade->name && storage.level == 0) {
      EXPECT_LE(storage.height, kBandRows);
      rowsFilled += storage.height;
    }
  }
  EXPECT_EQ(rowsFilled, kSide);
  const std::vector<std::vector<Color32>> inBands = shown();
  page->LetGo();
  RunFrames();
  ASSERT_FALSE(page->isResident());
  // Drawn with nothing holding it, it is decoded whole.
  EXPECT_EQ(shown(), inBands);
}

TEST_F(RenderTest, APageWhoseStorageIsMadeWhileItDecodesShowsEveryLevelAsOneUploadedAtOnce) {
  const Bitmap image = Patterned(32, 8, 7919);
  std::promise<std::optional<DecodedImage>> decoded;
  Texture2D* page = Texture2D::OnDemand(
      32, 8, [&decoded] { return decoded.get_future(); }, true);
  Texture2D* whole = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
  whole->SetBitmap(image);
  for (Texture2D* texture : {page, whole}) texture->SetFilterMode(FilterMode::Trilinear);
  page->HoldAhead();
  RunFrames(2);  // The storage is made while the pixels are on their way, and they go before any draw.
  decoded.set_value(DecodedImage{image, SmallerLevels(image)});
  RunFrames();
  ExpectEveryLevelAsIn(whole, page, 32, 8);
  page->LetGo();
  RunFrames();
  EXPECT_FALSE(page->isResident());
}

}  // namespace
}  // namespace hueloom::test
