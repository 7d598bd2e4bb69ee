/*
 * Plays the gallery by simulated touches and checks what a player would see: pages arriving,
 * classes changing, panels sliding, textures coming and going, and damaged thumbnails being
 * restored. A test first creates a ReturningPlayer, then moves the view with drags and taps, and
 * lets game time run before it reads anything, because the helpers report only the state of that
 * moment. The helpers reach the live window through static instances, so they work only while a
 * player exists. Tests that need several launches run each in its own process and share nothing
 * but files.
 */
#include <mutex>
#include <set>

#include "app/data/data_helper.h"
#include "app/storage/path_define.h"
#include "engine/core/install.h"
#include "engine/input/screen.h"
#include "engine/render/render_loop.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "net/catalogue/net_data_helper.h"
#include "net/pictures/agents/base_picture_comp.h"
#include "server/server.h"
#include "support/puzzle_player.h"
#include "support/returning_player.h"
#include "support/sandbox.h"
#include "support/stub_server.h"
#include "views/gallery/gallery_main_list_item.h"
#include "views/gallery/gallery_single_pic_list.h"
#include "views/gallery/new_gallery_window.h"
#include "views/main/panel_game_main_view.h"

namespace hueloom::test {
namespace {

// The finger travels 600 units up in 0.15 s. The 2.5 s that follow let the list come to rest and a
// requested page arrive before the caller reads the cells.
void FlickUp() {
  Drag({320, 900}, {320, 300}, 0.15);
  RunSeconds(2.5);
}

// The path is centred on x = 324, so Swipe(-400) runs from 524 to 124 and goes to the next class,
// while Swipe(400) runs the other way and goes back one.
void Swipe(float distance) {
  Drag({324 - distance / 2, 600}, {324 + distance / 2, 600}, 0.2);
  RunSeconds(1);
}

int ShownClass() {
  return NewGalleryWindow::m_instance->mainPage()->classId();
}

// The highlight is judged by the label's colour alone: a colour other than the theme's card colour
// counts as not highlighted.
bool IsHighlighted(int classId) {
  return FindNode("class_" + std::to_string(classId))->GetComponentInChildren<Text>()->color() ==
         theme::kCard;
}

// Reading the names also checks that each shown cell has its texture, so every caller tests that
// too. A cell that is not ready fails the test but stays in the list, which keeps later
// comparisons meaningful.
std::vector<std::string> ShownPictures() {
  std::vector<std::string> names;
  for (const GalleryMainListItem* cell : ShownPictureCells()) {
    EXPECT_TRUE(cell->GetComponent<BasePictureComp>()->TextureIsReady()) << cell->GetPictureName();
    names.push_back(cell->GetPictureName());
  }
  return names;
}

// Counts the names the client has listed so far, not the cells on screen, so it grows as further
// pages arrive.
size_t ListedCount() {
  return NetDataHelper::GetNetPictureList(0)->size();
}

// A cell counts only while isUsing() holds; one that merely exists beneath the window is not taken
// for a shown row.
bool ShowsRow(const std::string& templateName) {
  for (const ScrollViewItem* cell : NewGalleryWindow::m_instance->GetComponentsInChildren<ScrollViewItem>()) {
    if (cell->isUsing() && cell->originName() == templateName) return true;
  }
  return false;
}

TEST(GalleryJourney, PagesThroughTheServersWholeCatalogue) {
  ReturningPlayer player;
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"Panel_GameMainView"});
  const std::vector<std::string> firstScreen = ShownPictures();
  ASSERT_GE(firstScreen.size(), 6u);
  const size_t firstPage = ListedCount();

  // The limit of 30 flicks ends the loop if the end row never comes; the expectation after it then
  // reports the failure.
  for (int flicks = 0; flicks < 30 && !ShowsRow("EndTipPanel"); ++flicks) FlickUp();
  EXPECT_TRUE(ShowsRow("EndTipPanel"));
  EXPECT_GT(ListedCount(), firstPage);
  const std::vector<std::string>& listed = *NetDataHelper::GetNetPictureList(0);
  // A set drops duplicates, so equal sizes mean that no picture was listed twice as the pages were
  // joined.
  EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), listed.size());
  EXPECT_EQ(ShownPictures().back(), listed.back());

  // The gallery is already the selected panel, so this tap takes its list back to the top instead
  // of changing panels.
  TapNode("menu_gallery");
  RunSeconds(1);
  EXPECT_EQ(ShownPictures(), firstScreen);
}

TEST(GalleryJourney, AFailedPageIsAskedForAgainByPullingAtTheBottom) {
  ReturningPlayer player;
  const size_t firstPage = ListedCount();
  Application::SetReachability(Reachability::NotReachable);
  for (int flicks = 0; flicks < 5; ++flicks) FlickUp();
  EXPECT_EQ(ListedCount(), firstPage);
  // A failed request must leave neither the loading row behind nor the end row, which would claim
  // that the catalogue was complete.
  EXPECT_FALSE(ShowsRow("GalleryInsertLoading"));
  EXPECT_FALSE(ShowsRow("EndTipPanel"));
  const std::string lastName = ShownPictureCells().back()->GetPictureName();
  player.errors.Take();

  Application::SetReachability(Reachability::LocalNetwork);
  // A slow pull of 200 units in one second, with the list already at its bottom, is what asks for
  // the page again.
  Drag({320, 900}, {320, 700}, 1);
  RunSeconds(2);
  EXPECT_GT(ListedCount(), firstPage);
  // The former last picture must still have its cell: the new rows go in below it and do not throw
  // the view elsewhere.
  EXPECT_TRUE(NewGalleryWindow::m_instance->GetPictureRectTransform(lastName)) << "the view jumped";
}

TEST(GalleryJourney, ClassesChangeByTapAndBySwipeAndKeepTheirPlace) {
  ReturningPlayer player;
  const std::vector<PictureClass> classes = *NetDataHelper::GetAllPicClass();
  // Leaves the top first, so that the final comparison can tell a kept position from one that was
  // merely reset.
  FlickUp();
  const std::vector<std::string> whereWeLeft = ShownPictures();

  TapNode("class_" + std::to_string(classes[1].id));
  RunSeconds(1);
  EXPECT_EQ(ShownClass(), classes[1].id);

  Swipe(-400);
  EXPECT_EQ(ShownClass(), classes[2].id);
  EXPECT_TRUE(IsHighlighted(classes[2].id));
  EXPECT_FALSE(IsHighlighted(classes[1].id));
  // Without this check an empty page would pass the loop below without testing anything.
  ASSERT_FALSE(ShownPictures().empty());
  for (const std::string& name : ShownPictures()) {
    EXPECT_EQ(std::ranges::count(DataHelper::GetGenericPicData(name)->GetClassIdList(), classes[2].id), 1)
        << name;
  }

  // Two swipes, as the view stands at index 2: the first returns to index 1, the second to class
  // 0.
  Swipe(400);
  Swipe(400);
  EXPECT_TRUE(IsHighlighted(0));
  EXPECT_EQ(ShownPictures(), whereWeLeft);
}

// A desktop window may be reshaped to any size and back: the strip of classes comes back where it was.
TEST(GalleryJourney, TheClassStripComesBackFromAnyWindowShape) {
  ReturningPlayer player;
  const Rect strip = WindowRect(FindNode("class_0"));
  // The usual shape comes after each extreme one, so the strip has to recover both from a very
  // wide window and from one only 10 units across.
  for (const Vec2i size : {Vec2i(2000, 600), Vec2i(648, 1152), Vec2i(10, 3000), Vec2i(648, 1152)}) {
    Screen::SetSize(size);
    RunSeconds(1);
  }
  EXPECT_EQ(WindowRect(FindNode("class_0")), strip);
  TapNode("class_" + std::to_string(NetDataHelper::GetAllPicClass()->at(1).id));
  RunSeconds(1);
  EXPECT_EQ(ShownClass(), NetDataHelper::GetAllPicClass()->at(1).id) << "taps reach it";
}

TEST(GalleryJourney, ASlideBetweenThePanelsTakesNoTaps) {
  ReturningPlayer player;
  const Vec2 home = WindowRect(FindNode("menu_gallery")).center();
  Tap(WindowRect(FindNode("menu_mine")).center());
  // Proves that the slide is under way; otherwise the next tap could land after it, and the test
  // would show nothing about taps during a slide.
  ASSERT_TRUE(Panel_GameMainView::isTweeningPanel);
  Tap(home);
  RunSeconds(1);
  EXPECT_EQ(Panel_GameMainView::instance->GetCurSelectingPanelType(), GameMainPanelType::Mine);

  // The same point is tapped twice. During the slide it must open nothing; a second later it opens
  // a puzzle, which proves that a picture does lie there and that only the slide held the first
  // tap back.
  Tap(home);
  Tap({100, 350});
  RunSeconds(1);
  EXPECT_EQ(ShownWindows(), std::vector<std::string>{"Panel_GameMainView"});
  Tap({100, 350});
  EXPECT_TRUE(IsWindowShown("Panel_SpecialJigsawGameLoading"));
}

TEST(GalleryJourney, ADownloadedPuzzleIsPlayedAndItsCellShowsTheProgress) {
  ReturningPlayer player;
  Swipe(-400);
  const int classId = ShownClass();
  const std::vector<std::string> shown = ShownPictures();
  // Takes the first shown picture that does not ship with the game, so that opening it needs a
  // download.
  const auto downloaded = std::ranges::find_if_not(shown, DataHelper::IsBuiltinPicData);
  ASSERT_NE(downloaded, shown.end());
  // Looks the cell up at each call instead of holding it, since the gallery may show the picture
  // in another cell after the board closes.
  const auto cell = [&] { return NewGalleryWindow::m_instance->GetPictureRectTransform(*downloaded); };

  TapNode(cell());
  UntilPlayable();
  PlacePieces(2);
  Back();
  UntilWindow("Panel_GameMainView");
  RunSeconds(1);
  EXPECT_EQ(ShownClass(), classId);
  ASSERT_TRUE(cell());
  EXPECT_TRUE(cell()->sceneObject()->FindDeep("progressObj")->activeInHierarchy());
}

// The loading screen and then the board cover the whole gallery: the pictures of its cells give up their
// storage meanwhile, and the same textures are back when it shows again.
TEST(GalleryJourney, ItsPicturesGoWhileAPuzzleCoversItAndAreBackWhenItShows) {
  ReturningPlayer player;
  std::vector<Ref<Texture2D>> pictures;
  for (const GalleryMainListItem* cell : ShownPictureCells()) {
    pictures.emplace_back(
        dynamic_cast<Texture2D*>(cell->GetComponent<BasePictureComp>()->rawImage->texture()));
  }
  ASSERT_GE(pictures.size(), 6u);
  // Counts how many of the textures noted at the start hold their storage now, whatever the cells
  // show by then.
  const auto resident = [&] {
    return std::ranges::count_if(pictures,
                                 [](const Ref<Texture2D>& picture) { return picture->isResident(); });
  };
  EXPECT_EQ(resident(), std::ssize(pictures));

  TapNode(RectTransform::Of(ShownPictureCells().front()->sceneObject()));
  RunFrames();
  EXPECT_TRUE(IsWindowShown("Panel_SpecialJigsawGameLoading"));
  // Only the picture that the loading screen shows stays.
  EXPECT_TRUE(pictures.front()->isResident());
  EXPECT_EQ(resident(), 1);
  UntilPlayable();
  // The board does not use the thumbnail, so even the one that the loading screen kept is given
  // up.
  EXPECT_EQ(resident(), 0);

  Back();
  UntilWindow("Panel_GameMainView");
  // Checked as soon as the main view is back, before more time runs, so that the pictures cannot
  // return late unnoticed.
  EXPECT_EQ(resident(), std::ssize(pictures));
  RunSeconds(1);
  std::vector<Ref<Texture2D>> shown;
  for (const GalleryMainListItem* cell : ShownPictureCells()) {
    EXPECT_TRUE(cell->GetComponent<BasePictureComp>()->TextureIsReady()) << cell->GetPictureName();
    shown.emplace_back(dynamic_cast<Texture2D*>(cell->GetComponent<BasePictureComp>()->rawImage->texture()));
  }
  EXPECT_EQ(shown, pictures);

  // And so again, with nothing held ahead left over from the last time.
  TapNode(RectTransform::Of(ShownPictureCells().front()->sceneObject()));
  RunFrames();
  EXPECT_EQ(resident(), 1);
}

TEST(GalleryJourney, AtRestNeitherTheGalleryNorABoardDrawsAFrame) {
  ReturningPlayer player({}, true);
  // Three seconds let animations end. After that DrawFrame must answer false, meaning that nothing
  // called for a new frame.
  RunSeconds(3);
  EXPECT_FALSE(RenderLoop::DrawFrame());
  TapNode(RectTransform::Of(ShownPictureCells().front()->sceneObject()));
  UntilPlayable();
  RunSeconds(3);
  EXPECT_FALSE(RenderLoop::DrawFrame());
  Back();
  UntilWindow("Panel_GameMainView");
  RunSeconds(3);
  EXPECT_FALSE(RenderLoop::DrawFrame());
}

TEST(GalleryJourney, OfflineItHoldsTheBuiltInPicturesAndExplainsTheRest) {
  Options options;
  options.offline = true;
  ReturningPlayer player(options);
  const std::vector<std::string> shown = ShownPictures();
  ASSERT_GE(shown.size(), 6u);
  for (const std::string& name : shown) EXPECT_TRUE(DataHelper::IsBuiltinPicData(name)) << name;

  // Another class holds pictures that are not built in; tapping one offline must bring an
  // explanation, not a loading screen.
  Swipe(-400);
  TapNode(ShownPictureCells().front()->rectTransform());
  ASSERT_TRUE(IsWindowShown("Panel_CommonTipView"));
  EXPECT_TRUE(FindNode("Panel_CommonTipView/tip")->GetComponent<Text>()->text().starts_with("No Internet"));
}

// Every small thumbnail that the host sends is a picture, but not the catalogue's: each is refused for its
// digest. Asking again brings the same bytes, so an address is given up after a few tries for the run.
TEST(GalleryJourney, AThumbnailRefusedForItsDigestIsNotAskedForAtEveryShowing) {
  std::mutex lock;
  std::map<std::string, int> asked;
  const StubServer host([&](const StubRequest& request) {
    static const server::Router routes = server::MakeRoutes({Install::catalogueDir(), TempDir() / "server"});
    const bool isThumbnail = request.path.ends_with("_L.png");
    // Only names ending in _L.png are swapped. The lighthouse's own file ends in _PL.png, so
    // requests for coloured thumbnails pass through unchanged.
    const std::string path = isThumbnail ? "/pictures/jig_lighthouse_PL.png" : request.path;
    const server::Response real = routes.Answer({request.method, path, request.body, request.params});
    if (isThumbnail) {
      const std::scoped_lock counting(lock);
      ++asked[request.path];
    }
    return StubReply{real.status, real.body, real.headers};
  });
  // The player is declared after the host and so is destroyed first, which keeps the server up for
  // as long as the game may ask it.
  ReturningPlayer player({.server = host.origin()});
  // Each round scrolls the cells out of view and back, giving every refused thumbnail a fresh
  // reason to be requested.
  for (int i = 0; i < 6; ++i) {
    FlickUp();
    Drag({320, 300}, {320, 900}, 0.15);
    RunSeconds(2.5);
  }
  const std::scoped_lock counting(lock);
  // Makes sure that enough addresses were requested for the limit below to mean something.
  ASSERT_GE(asked.size(), 6u);
  for (const auto& [path, count] : asked) EXPECT_LE(count, 3) << path;
}

// A copy of a built-in picture's thumbnail that no longer decodes is taken away and the game's own is put
// back in the same launch, so that its cell shows the picture rather than waiting for the next launch.
TEST(GalleryJourney, ABuiltInThumbnailThatNoLongerDecodesIsPutBackFromTheGamesOwn) {
  Options options;
  options.dataDir = TempDir() / "player";
  // The launches run in other processes and cannot hand back a variable, so the first writes the
  // chosen picture's name and path into this file.
  const std::string named = TempDir() / "thumbnail";
  // Each launch in a process of its own, as the managers are the process's.
  const auto launch = [&](const std::function<void()>& body) {
    InFreshProcess([&] {
      const ReturningPlayer player(options);
      RunSeconds(1);
      body();
    });
  };
  launch([&] {
    for (const GalleryMainListItem* cell : ShownPictureCells()) {
      if (!DataHelper::IsBuiltinPicData(cell->GetPictureName())) continue;
      const std::string file =
          PathDefine::GetPicTexturePath(cell->GetPictureName(), PicTextureType::NoPaint_Low);
      ASSERT_TRUE(WriteFileSafely(named, AsBytes(cell->GetPictureName() + "\n" + file)));
      return;
    }
    FAIL() << "no built-in picture is shown";
  });
  // The note is the name, a newline and the path. The fallback is a lone newline, so that find
  // always succeeds and both halves come out empty if nothing was written.
  const std::string note = ReadTextFile(named).value_or("\n");
  const std::string picture = note.substr(0, note.find('\n'));
  const std::string file = note.substr(note.find('\n') + 1);
  // Read before any damage is done, as the reference for the comparison after each repair.
  const std::optional<Bytes> shipped = ReadFile(file);
  ASSERT_TRUE(shipped) << file;

  // Zeroed, then cut short.
  for (const std::string& damage : {std::string(100, '\0'), ToText(*shipped).substr(0, 40)}) {
    ASSERT_TRUE(WriteFileSafely(file, AsBytes(damage)));
    launch([&] {
      const std::vector<GalleryMainListItem*> cells = ShownPictureCells();
      const auto cell = std::ranges::find(cells, picture, &GalleryMainListItem::GetPictureName);
      ASSERT_NE(cell, cells.end());
      EXPECT_TRUE((*cell)->GetComponent<BasePictureComp>()->TextureIsReady());
    });
    // The repair must restore the file byte for byte, not only show a picture in the cell.
    EXPECT_EQ(ReadFile(file), shipped);
  }
}

}  // namespace
}  // namespace hueloom::test
