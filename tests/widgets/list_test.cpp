/*
 * Drives plain lists, a gallery grid and pagers with simulated fingers and wheels, and checks
 * which payloads are shown, where the content rests and how many cells were made. The helpers set
 * up rows of 100 in a viewport of 1000, so a content offset translates directly into row numbers.
 * Fill initialises a list before giving it data and refreshes it last; Shown reads the payloads
 * back from the live cells. Pull handlers, frame requests and nested lists are tested on top of
 * the same rows.
 */
#include <gmock/gmock.h>

#include "engine/core/frames.h"
#include "engine/input/screen.h"
#include "tile.h"
#include "widgets/list/gallery_scroll_view.h"
#include "widgets/list/list_kit.h"
#include "widgets/list/page_view.h"
#include "widgets/list/pull_refresh.h"

namespace hueloom::test {
namespace {

using namespace kit;
using testing::ElementsAre;
using testing::IsEmpty;

// The two counters tell reuse apart from building anew: a list may scroll through thousands of
// entries while the number made stays small.
struct CountingCell : ScrollViewItem {
  static inline int made = 0;
  static inline int parked = 0;
  void OnCreate() override { ++made; }
  void OnRecycle() override { ++parked; }
};

Node Rows() {
  const auto row = [](SceneObject* root) { Root(root).Height(100).With<CountingCell>(); };
  return List<ScrollView>(kVertical, {{"Row", row}}).Height(1000).At(Anchor::UpperCenter);
}

// The payload is the entry's number when added, so after an insertion or deletion it differs from
// the index, and a test can tell the two apart.
void Fill(ScrollView* list, int count, const char* cell = "Row") {
  list->Init();
  for (int i = 0; i < count; ++i) list->AddData(std::make_shared<ScrollViewItemData>(cell, i));
  list->Refresh(true);
}

std::vector<int> Shown(const ScrollView* list) {
  std::vector<int> payloads;
  // Reads live cells, not the data, so entries out of view are missing. Payloads have to be ints,
  // or the cast throws.
  list->ForeachItem([&](ScrollViewItem* cell) { payloads.push_back(std::any_cast<int>(cell->myData())); });
  return payloads;
}

class ListTest : public WidgetTest {
 protected:
  void ShowRows(int count) {
    Show([this] { return Nodes{Rows().With<PullRefresh>().As(list).As(pull)}; });
    Fill(list, count);
  }
  // Grows as the list scrolls towards its end, and is negative while it is pulled down past its
  // start.
  float offset() const { return list->content->anchoredPosition().y; }

  Ref<ScrollView> list;
  Ref<PullRefresh> pull;
};

TEST_F(ListTest, ALongListCoversItsViewportWithAHandfulOfCellsInEveryFrame) {
  ShowRows(10'000);
  list->OnValueChanged.Add([this] {
    // At every change the first row has to begin at or above the top of the viewport and the last
    // to end at or below its bottom, with no number missing between them. The max allows for a
    // list pulled down past its start, where row 0 begins below the top.
    const int first = list->GetFirstItemIndex();
    EXPECT_LE(first * 100, std::max(offset(), 0.0f));
    EXPECT_GE((list->LastItem()->dataIndex() + 1) * 100, offset() + 1000);
    EXPECT_EQ(list->GetFirstItemLeftTopPos().y, first * -100);
    EXPECT_EQ(Shown(list).back(), first + std::ssize(Shown(list)) - 1);
  });
  Drag(Px(500, 900), Px(500, 100), 0.1);
  RunSeconds(1);
  EXPECT_GT(list->GetFirstItemIndex(), 30);
  Drag(Px(500, 100), Px(500, 900), 0.1);
  RunSeconds(3);
  list->MoveToItem(5000);
  RunFrames();
  // The move puts the row in the middle: (1000 - 100) / 2 = 450.
  EXPECT_EQ(CanvasRect("Row5000"), (Rect{0, 450, 1080, 100}));
  // A viewport of 1000 touches at most eleven rows of 100, and the limit leaves room for one more
  // in all this scrolling.
  EXPECT_LE(CountingCell::made, 12);
}

TEST_F(ListTest, EditsReuseCellsWithoutParkingThemAndMistakesAreLogged) {
  ShowRows(3);
  // Position 3 is just past the last of three rows, so the entry is appended. Position 9 is beyond
  // the end, and its entry is dropped: payload 8 never shows up.
  list->InsertData(3, std::make_shared<ScrollViewItemData>("Row", 7));
  list->InsertData(9, std::make_shared<ScrollViewItemData>("Row", 8));
  list->DeleteData(0);
  RunFrames();
  EXPECT_THAT(Shown(list), ElementsAre(1, 2, 7));
  EXPECT_EQ(CountingCell::parked, 1);

  list->Clear();
  // Refreshing without data gives the first message and a cell name without a template the second.
  // The matcher allows no others, so the insertion at 9 was passed over without one.
  list->Refresh(true);
  Fill(list, 1, "Unknown");
  EXPECT_THAT(errors.Take(),
              ElementsAre("ScrollView => __Refresh fail, data length is 0", testing::HasSubstr("Unknown")));
}

TEST_F(ListTest, AShortListComesBackAfterBeingPulledOutOfView) {
  ShowRows(1);
  Press(Px(500, 950));
  // The only row is 100 high and the finger goes 900, so no cell is left to measure from while the
  // list springs back.
  MoveTo(Px(500, 50), 0.5);
  EXPECT_THAT(Shown(list), IsEmpty());
  Release();
  RunSeconds(1);
  EXPECT_THAT(Shown(list), ElementsAre(0));
}

TEST_F(ListTest, ScrollingByCodeStopsAtTheEndAndCanBeCutShort) {
  ShowRows(30);
  int finished = 0;
  list->ScrollToItem(29, [&] { ++finished; });
  // 30 rows in a viewport of 1000 can scroll by 2000 at most, so the way to row 29 ends there, and
  // a quarter of a second covers about half of it.
  RunSeconds(0.25);
  // Stopping with false leaves the content where it is and skips the callback; with true it jumps
  // to the end and calls it. Hence one call for two scrolls.
  list->StopScroll(false);
  EXPECT_NEAR(offset(), 1000, 70);
  list->ScrollToItem(29, [&] { ++finished; });
  list->StopScroll(true);
  EXPECT_EQ(offset(), 2000);
  EXPECT_EQ(finished, 1);
}

// What the list's own pass takes up, a cell given back or the content moved by code, asks for the frame of
// that pass; once it has followed, the list asks for nothing.
TEST_F(ListTest, AChangeOutsideThePassAsksForTheFrameThatFollowsIt) {
  ShowRows(30);
  RunFrames();
  // Takes the request left over from setting up, so that the first case sees only its own.
  Frames::TakeDue();
  struct Case {
    const char* what;
    int firstShown;
    std::function<void()> change;
  };
  // The cases build on each other. With payload 0 deleted, the row at index 5 carries 6, which is
  // first at 550. The 29 rows left clamp 5000 to 1900; the row with payload 19 ends exactly there
  // and still counts as shown.
  const Case cases[] = {
      {"a cell given back", 1, [this] { list->DeleteData(0); }},
      {"a move by code", 6,
       [this] {
         list->SetContentPosition({0, 550}, false);
       }},
      {"a move that is clamped", 19,
       [this] {
         list->SetContentPosition({0, 5000}, true);
       }},
  };
  for (const Case& test : cases) {
    test.change();
    // Zero means a frame is due at once, and no value means that none is wanted.
    EXPECT_EQ(Frames::TakeDue(), 0.0) << test.what;
    RunFrames();
    EXPECT_EQ(Shown(list).front(), test.firstShown) << test.what;
    EXPECT_EQ(Frames::TakeDue(), std::nullopt) << test.what;
  }
}

TEST_F(ListTest, AnAcceptedPullHoldsTheListAndTheTailIsAskedForByDragAndWheel) {
  ShowRows(20);
  // A pull has to pass 150, and once accepted it holds the content at 100 until FinishRefresh is
  // called.
  pull->pullDownSetting = {true, 150, 100, [] { return true; }};
  int asked = 0;
  // Refuses the first request and accepts the second.
  pull->tailRefreshSetting = {true, 300, 5, [&] { return ++asked > 1; }};

  Drag(Px(500, 100), Px(500, 300), 1);
  RunSeconds(1);
  EXPECT_FALSE(pull->IsWaitPullDownRefresh());
  Drag(Px(500, 100), Px(500, 900), 1);
  RunSeconds(1);
  // While the refresh is pending, another long drag must not move the list from its hold at -100.
  Drag(Px(500, 900), Px(500, 100), 0.5);
  EXPECT_TRUE(pull->IsWaitPullDownRefresh());
  EXPECT_EQ(offset(), -100);
  pull->FinishRefresh();
  RunSeconds(1);
  EXPECT_EQ(offset(), 0);

  // 20 rows can scroll by 1000. The first drag leaves 600 to go, more than the 300 at which the
  // tail is asked for; the second leaves 200 and asks. That request is refused, so the next wheel
  // step may ask again.
  Drag(Px(500, 900), Px(500, 500), 2);
  EXPECT_EQ(asked, 0);
  Drag(Px(500, 900), Px(500, 500), 2);
  EXPECT_EQ(asked, 1);
  Wheel(Px(500, 500), -1);
  Wheel(Px(500, 500), -1);
  EXPECT_EQ(asked, 2) << "accepted the second time, and then cooling down";
}

TEST_F(ListTest, TheGridFillsHolesInReadingOrderAndRecyclesBothWays) {
  Ref<GalleryScrollView> grid;
  const auto card = [](SceneObject* root) { root->AddComponent<CountingCell>(); };
  Show([&] {
    return Nodes{
        List<GalleryScrollView>(kVertical, {{"Card", card}}).Size(1000).At(Anchor::UpperLeft).As(grid)};
  });
  grid->Init();
  for (int i = 0; i < 100; ++i) {
    // Entry 1 is a strip across the whole width and entry 3 a card of double height; all others
    // are squares, and only those have the last flag set.
    const Vec2 size = i == 1 ? Vec2(1000, 100) : (i == 3 ? Vec2(400, 800) : Vec2(400));
    grid->AddData(std::make_shared<GalleryScrollViewItemData>("Card", i, size, size == Vec2(400)));
  }
  grid->Refresh(true);
  // Entry 2 moves up beside entry 0, where the wide entry 1 does not fit. That one follows at 400,
  // then entry 3 at 500 with 4 and 5 next to it, the latter at 900. Cells are named by their place
  // in this order, so Card1 shows payload 2.
  EXPECT_THAT(Shown(grid), ElementsAre(0, 2, 1, 3, 4, 5));
  EXPECT_EQ(CanvasRect("Card1"), (Rect{400, 0, 400, 400}));
  EXPECT_EQ(CanvasRect("Card5"), (Rect{400, 900, 400, 400}));

  Drag(Px(500, 900), Px(500, 100), 0.15);
  RunSeconds(3);
  EXPECT_GT(grid->GetFirstItemIndex(), 10);
  EXPECT_LE(CountingCell::made, 10);
  // Scrolling back to the top has to give the same order again, now with cells recycled the other
  // way.
  Wheel(Px(500, 500), 30);
  RunSeconds(2);
  EXPECT_THAT(Shown(grid), ElementsAre(0, 2, 1, 3, 4, 5));

  grid->Clear();
  grid->AddData(std::make_shared<GalleryScrollViewItemData>("Card", 7, Vec2(100)));
  grid->Refresh(true);
  Pull({500, 950}, {0, -900});
  EXPECT_THAT(Shown(grid), IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(Shown(grid), ElementsAre(7)) << "a short grid comes back after being pulled out of view";
}

TEST_F(ListTest, APullPastTheEndHoldsTheListUnlessItsHandlerFinishesAtOnce) {
  ShowRows(10);
  // The handler finishes before it returns true. The list must not start to wait after that, and
  // goes back to 0, as ten rows just fill the viewport.
  pull->pullUpSetting = {true, 150, 100, [this] {
                           pull->FinishRefresh();
                           return true;
                         }};
  Pull({500, 900}, {0, -800});
  RunSeconds(1);
  EXPECT_EQ(offset(), 0);

  pull->SetPullUpAction([] { return true; });
  Pull({500, 900}, {0, -800});
  RunSeconds(1);
  EXPECT_TRUE(pull->IsWaitPullUpRefresh());
  EXPECT_EQ(offset(), 100);
}

TEST_F(ListTest, ASidewaysListScrollsInsideAVerticalPager) {
  const auto page = [](SceneObject* root) {
    // Columns of 100 in a page 1080 wide: moved by 560, the view reaches from 560 to 1640 and
    // touches columns 5 to 16.
    const auto column = [](SceneObject* cell) { Root(cell).Width(100).With<CountingCell>(); };
    Root(root).With<PageViewItem>().Add({List<ScrollView>(kHorizontal, {{"Column", column}})});
  };
  Ref<PageView> pager;
  Show([&] { return Nodes{List<PageView>(kVertical, {{"Page", page}}).As(pager)}; });
  Fill(pager, 3, "Page");
  list = pager->mainItem()->GetComponentInChildren<ScrollView>();
  Fill(list, 50, "Column");
  Pull({900, 900}, {-560, 0});
  EXPECT_THAT(Shown(list), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));

  // Each swipe starts from the page where the last one ended. 1200 is more than half a page of
  // 1920 and turns it, 700 is less and snaps back, and a further 1200 on the last of three pages
  // goes nowhere.
  for (const auto& [rise, index] : {std::pair(1200, 1), {700, 1}, {1200, 2}, {1200, 2}, {-1200, 1}}) {
    Pull({500, 960 + rise / 2}, {0, -rise});
    RunSeconds(1);
    EXPECT_EQ(CanvasRect("Page" + std::to_string(index)), (Rect{0, 0, 1080, 1920}));
  }
}

struct ListPage : PageViewItem {
  Ref<ScrollView> rows;
  void OnInit() override {
    // The base class comes first, then the rows, which the page template has bound to its list by
    // now.
    PageViewItem::OnInit();
    Fill(rows, 50);
  }
};

// Ten pages, each with a vertical list.
class PagerTest : public ListTest {
 protected:
  PagerTest() {
    const auto page = [](SceneObject* root) {
      Root(root).Add({Rows().As(root->AddComponent<ListPage>()->rows)});
    };
    Show([&] { return Nodes{List<PageView>(kHorizontal, {{"Page", page}}).As(pager)}; });
    Fill(pager, 10, "Page");
  }

  // The page that the view comes to rest on.
  int Settle() {
    RunSeconds(1);
    const int index = pager->mainItem()->dataIndex();
    // Once at rest, the neighbour prepared during the turn must be gone again, and the main page
    // has to fill the screen exactly.
    EXPECT_THAT(Shown(pager), ElementsAre(index));
    EXPECT_EQ(CanvasRect("Page" + std::to_string(index)), (Rect{0, 0, 1080, 1920}));
    return index;
  }
  float rowsOffset() const {
    // The cast holds because the template of this pager puts a ListPage on each page.
    return static_cast<ListPage*>(pager->mainItem())->rows->content->anchoredPosition().y;
  }

  Ref<PageView> pager;
};

TEST_F(PagerTest, FlicksAndSlowDragsTurnOrSnapBack) {
  const struct {
    float pixels;
    double seconds;
    int page;
  } drags[] = {{200, 0.2, 0},  {-90, 0.2, 0}, {-150, 0.2, 1}, {-280, 0.8, 1},
               {-380, 0.8, 2}, {380, 0.8, 1}, {150, 0.2, 0}};
  for (const auto& [pixels, seconds, page] : drags) {
    const Vec2 from(324 - pixels / 2, 300);
    Drag(from, from + Vec2(pixels, 0), seconds);
    EXPECT_EQ(Settle(), page) << pixels << " pixels in " << seconds;
  }
}

TEST_F(PagerTest, ADragKeepsToTheListThatItsFirstDirectionChose) {
  // Starting 100 up and only 20 sideways, the drag belongs to the rows, so going on by 380 to the
  // left must not turn the page.
  Press({500, 500});
  MoveTo({480, 400}, 0.1);
  MoveTo({100, 380}, 0.2);
  Release();
  EXPECT_EQ(Settle(), 0);
  const float scrolled = rowsOffset();
  EXPECT_GT(scrolled, 150);

  // The rows may still be gliding from the first drag; they have to be at rest before their offset
  // can serve as a reference.
  RunSeconds(2);
  const float resting = rowsOffset();
  Press({500, 500});
  MoveTo({350, 480}, 0.1);
  MoveTo({340, 100}, 0.2);
  EXPECT_EQ(rowsOffset(), resting);
  Release();
  EXPECT_EQ(Settle(), 1);
}

TEST_F(PagerTest, MovesByCodeReachAnyPageIncludingThePreparedNeighbour) {
  std::vector<int> finished;
  pager->OnFinishScrollToItem.Add([&](ScrollViewItem* page, bool) { finished.push_back(page->dataIndex()); });
  pager->ScrollToItem(9);
  EXPECT_EQ(Settle(), 9);
  pager->ScrollToItem(4);
  EXPECT_EQ(Settle(), 4);
  EXPECT_THAT(finished, ElementsAre(9, 4));

  // A nudge of 50 brings the next page into view. The move to it must then take over a page that
  // is already there and make it the main one.
  pager->SetContentPosition(pager->content->anchoredPosition() - Vec2(50, 0), false);
  RunFrames();
  ASSERT_THAT(Shown(pager), ElementsAre(4, 5));
  pager->MoveToItem(5);
  EXPECT_EQ(Settle(), 5);
  EXPECT_TRUE(pager->mainItem()->isMain());

  // The canvas stays 1920 high, so a window of 900 by 1152 is 900 * 1920 / 1152 = 1500 wide in
  // canvas units.
  Screen::SetSize({900, 1152});
  RunFrames(3);
  EXPECT_EQ(CanvasRect("Page5"), (Rect{0, 0, 1500, 1920})) << "pages follow a resized window";
}

}  // namespace
}  // namespace hueloom::test
