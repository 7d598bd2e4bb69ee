/*
 * Scrolls several kinds of recycling list through simulated drags and wheel steps, and compares
 * cell positions and object counts with values worked out from entry sizes and gaps. The grid and
 * loop list tests run once per axis: Along turns a distance into a movement on that axis, and
 * Turned maps rectangles back to the vertical case, so one set of numbers serves both. The sample
 * containers share a fixture that rebuilds the screen for each kind. The last test nests one
 * scroll rect in another and checks which of them a drag moves.
 */
#include "tile.h"
#include "widgets/grid/grid_view.h"
#include "widgets/list/list_kit.h"
#include "widgets/loop_list/reuse_loop_list.h"
#include "widgets/nested/drag_direction_event.h"
#include "widgets/sample/sample_layouts.h"

namespace hueloom::test {
namespace {

using namespace kit;
using testing::ElementsAre;

// A scroll rect of 1000 by 1000 in the top left corner.
template <class T = ScrollRect>
Node ScrollArea(RectAxis axis, Node content) {
  // Content starts in the top left corner and the scroll rect moves on one axis only, so a
  // diagonal drag shows up as movement along that axis alone.
  return Stack({content.At(Anchor::UpperLeft)})
      .Size(1000)
      .At(Anchor::UpperLeft)
      .Blocking()
      .Clip()
      .With<T>([&](T& scroll) {
        scroll.content = content.rect();
        scroll.horizontal = axis == kHorizontal;
        scroll.vertical = axis == kVertical;
      });
}

Vec2 Along(RectAxis axis, float distance) {
  return axis == kHorizontal ? Vec2(distance, 0) : Vec2(0, distance);
}

// Each test runs with a vertical and with a horizontal list.
class EitherAxisTest : public WidgetTest, public testing::WithParamInterface<RectAxis> {
 protected:
  // Describes a rectangle as it would be in a vertical list.
  Rect Turned(const Rect& r) const { return axis == kVertical ? r : Rect{r.y, r.x, r.height, r.width}; }
  // The suffix keeps the second run from writing over the screenshot of the first.
  void Shoot(const std::string& name) const { TakeShot(name + (axis == kVertical ? "_down" : "_across")); }

  const RectAxis axis = GetParam();
};
INSTANTIATE_TEST_SUITE_P(Lists, EitherAxisTest, testing::Values(kVertical, kHorizontal));

class GridTest : public EitherAxisTest {
 protected:
  // The index written on a cell is also the name under which CanvasRect finds it.
  struct Cell : ScrollViewItem {
    void OnRefreshData(int index, const std::any&) override { WriteOn(this, std::to_string(index)); }
  };

  // Three to a strand, 320 apart; the fifth entry is a spacer.
  void ShowGrid(int count) {
    const auto cell = [](SceneObject* root) { Tile(Root(root).Size(300)).With<Cell>(); };
    Show([&] {
      return Nodes{List<GridView>(axis, {{"Cell", cell}}).Size(1000).At(Anchor::UpperLeft).As(grid)};
    });
    grid->straightCount = 3;
    grid->SetSpace({20, 20});
    grid->Init();
    for (int i = 0; i < count; ++i) {
      // The spacer is as long as a full strand, 3 * 300 + 2 * 20 = 940, and 80 thick. Only this
      // entry brings its own size, which has to be turned for a horizontal list as well.
      const auto size = i == 4 ? std::optional(Turned({0, 0, 940, 80}).size()) : std::nullopt;
      grid->AddData(std::make_shared<ScrollViewItemData>("Cell", i, size, i == 4));
    }
    grid->Refresh(true);
  }

  Ref<GridView> grid;
};
INSTANTIATE_TEST_SUITE_P(Lists, GridTest, testing::Values(kVertical, kHorizontal));

TEST_P(GridTest, StrandsBreakAtASpacerAndEveryEntryInViewHasACellInEveryFrame) {
  ShowGrid(300);
  // Entry 2 is third in its strand, at 2 * 320 = 640. Entry 3 is alone in the second strand
  // because the spacer starts a new one at 640. After its 80 and a gap of 20 the next strand
  // starts at 740, with entry 5 first and entry 6 at 320.
  EXPECT_EQ(Turned(CanvasRect("2")), (Rect{640, 0, 300, 300}));
  EXPECT_EQ(Turned(CanvasRect("4")), (Rect{0, 640, 940, 80}));
  EXPECT_EQ(Turned(CanvasRect("6")), (Rect{320, 740, 300, 300}));
  Pull({500, 500}, Along(axis, -150));
  Shoot("grid");

  // From here on, during both drags, this event must not fire at all.
  grid->OnReuseItem.Add([] { ADD_FAILURE(); });
  grid->OnValueChanged.Add([this] {
    // Entries before 5 are left out so that each one checked is 300 long. The start is measured
    // from the leading edge of the viewport; content moves up with a positive y but left with a
    // negative x, hence the sign. An entry is in view between -300 and 1000, and the limits give
    // way by one pixel on either side.
    for (int i = 5; i < grid->DataCount(); ++i) {
      const float start = std::abs(grid->GetDataByIndex(i)->presetPos()[axis]) -
                          grid->content->anchoredPosition()[axis] * (axis == kVertical ? 1 : -1);
      if (start > -299 && start < 999) {
        EXPECT_TRUE(i >= grid->GetFirstItemIndex() && i <= grid->LastItem()->dataIndex()) << i;
      }
    }
  });
  Drag(Px(900, 900), Px(900, 900) + Along(axis, -400), 0.15);
  RunSeconds(2);
  EXPECT_GT(grid->GetFirstItemIndex(), 15);
  Drag(Px(100, 100), Px(100, 100) + Along(axis, 300), 0.2);
  RunSeconds(2);
  // Strands are 320 apart and 300 long, so at most five can touch a viewport of 1000 at once,
  // which makes 15 cells.
  EXPECT_LE(grid->GetComponentsInChildren<Cell>(true).size(), 15u);
}

TEST_P(GridTest, AShortGridComesBackAfterBeingPulledOutOfView) {
  ShowGrid(2);
  Press(Px(990, 990));
  // Both entries share one strand of 300, and the pull takes it right out of view. No first item
  // is left while the finger is down, so the way back has to work without any cell to measure
  // from.
  MoveTo(Px(990, 990) + Along(axis, -590), 0.5);
  EXPECT_FALSE(grid->FirstItem());
  Release();
  RunSeconds(1);
  EXPECT_EQ(Turned(CanvasRect("1")), (Rect{320, 0, 300, 300}));
}

// Each entry carries its own length and the path of its template, so a test can mix sizes or name
// a template that does not exist.
struct LoopEntry : ReuseLoopItemData {
  LoopEntry(RectAxis axis, float length, std::string name, std::string from = "Loop/Cell")
      : ReuseLoopItemData(axis == kHorizontal, length), text(std::move(name)), path(std::move(from)) {}
  std::string GetResourcePathFromEnum() const override { return path; }
  std::string text;
  std::string path;
};

struct LoopCell : ReuseLoopListItem {
  void OnInit() override {}
  void OnRefresh(RefreshMode) override {
    // Only the side along the scroll axis follows the entry; the other keeps the 1000 of the
    // template. A recycled cell may have had another length, so the size is set on every refresh.
    m_rect->SetSizeWithCurrentAnchors(m_data->GetIsHorizontal() ? kHorizontal : kVertical,
                                      m_data->GetLength());
    WriteOn(this, static_cast<LoopEntry&>(*m_data).text);
  }
  // Compares with the name of the first child, where the text is written, and not with the name of
  // the cell itself.
  bool IsItemCtrlStr(std::string_view text) const override { return sceneObject()->child(0)->name() == text; }
};

const Template kLoopCell("Loop/Cell", [](SceneObject* root) {
  Tile(Root(root).Size(1000).At(Anchor::UpperLeft)).With<LoopCell>();
});
// Loads, but builds an object without a LoopCell, which brings about the third of the errors
// expected below.
const Template kNoCell("Loop/Nothing", [](SceneObject*) {});

TEST_P(EitherAxisTest, ALoopListFollowsFingerAndWheelAcrossAGapLongerThanItsViewport) {
  Ref<ScrollRect> scroll;
  Ref<ReuseLoopList> list;
  Show([&] { return Nodes{ScrollArea(axis, Stack().Size(1000)).As(scroll).As(list)}; });
  list->Initialization(scroll, scroll->content, axis == kHorizontal, 1000);
  // Lengths alternate between 200 and 100, so each pair takes up 300. Entry 3 starts at 500, and
  // the first ten end at 1500; after the gap entry 10 starts at 3000.
  for (int i = 0; i < 100; ++i) {
    if (i == 10) list->AppendSpace(1500);
    list->AppendData(std::make_shared<LoopEntry>(axis, i % 2 ? 100 : 200, std::to_string(i)));
  }
  EXPECT_TRUE(list->Refresh(ReuseLoopList::RefreshMode::Max));
  EXPECT_EQ(Turned(CanvasRect("3")), (Rect{0, 500, 1000, 100}));

  const ReuseLoopListItem* third = list->FindItemByName("3");
  // With the content moved by 400, entry 1, which ends at 300, is gone, entry 3 keeps the very
  // same cell, and entry 8 at 1200 has come into view.
  Pull({900, 900}, Along(axis, -400));
  EXPECT_EQ(list->FindItemByName("3"), third);
  EXPECT_FALSE(list->FindItemByName("1"));
  EXPECT_TRUE(list->FindItemByName("8"));
  Shoot("loop_list");

  // One step goes from 400 to 1800, where the viewport up to 2800 lies wholly within the gap from
  // 1500 to 3000 and shows no cell. The next goes to 3200, where entry 12 starts at 3300. The list
  // has to find its place again without any cell on screen.
  scroll->scrollSensitivity = 1400;
  Wheel(Px(500, 500), -1);
  RunSeconds(1);
  EXPECT_TRUE(list->showItems().empty());
  Wheel(Px(500, 500), -1);
  RunSeconds(1);
  EXPECT_TRUE(list->FindItemByName("12"));
  EXPECT_LE(scroll->content->childCount(), 9);
}

TEST_F(WidgetTest, ALoopListSaysWhyAnEntryHasNoCell) {
  Ref<ScrollRect> scroll;
  Ref<ReuseLoopList> list;
  Show([&] { return Nodes{ScrollArea(kVertical, Stack().Size(1000)).As(scroll).As(list)}; });
  list->Initialization(scroll, scroll->content, false, 1000);
  // One path for each way to fail: empty, not registered, and registered without a usable cell.
  // The messages are expected in this order.
  for (const char* path : {"", "Loop/Missing", "Loop/Nothing"}) {
    list->ClearData();
    list->AppendData(std::make_shared<LoopEntry>(kVertical, 100, "a", path));
    EXPECT_FALSE(list->Refresh(ReuseLoopList::RefreshMode::Max));
  }
  EXPECT_THAT(errors.Take(), ElementsAre("ReuseItem Path NUll!", "ReuseItem Path Load NUll!",
                                         "ReuseLoopList Translate error"));
}

struct SampleTile : SampleCellMono {
  static inline int drawn = 0;
  static inline int movedTo = -1;
  void RefreshData(const SampleData& data) override {
    ++drawn;
    WriteOn(this, std::any_cast<std::string>(*data));
  }
  // Records the last cell told that the container has gone to it.
  void MoveToPosCB() override { movedTo = mIndex; }
};

const Template kSampleTile("", [](SceneObject* root) { Tile(Root(root).Size(200)).With<SampleTile>(); });

class SampleTest : public WidgetTest {
 protected:
  // 100 tiles, with 10 before the first and 30 after the last.
  template <class T>
  T* ShowSamples(const std::function<void(T&)>& setUp) {
    Ref<T> container;
    // The screen of the kind before has to go first, as its tiles bear the same names and would be
    // found by the next lookups.
    Destroy(screen);
    screen = Show([&] { return Nodes{ScrollArea(kVertical, Stack().Size(0)).With<T>(setUp).As(container)}; });
    const auto cells = std::make_shared<SampleContainer::Cells>(100);
    for (int i = 0; i < 100; ++i)
      (*cells)[i].init(&kSampleTile, std::make_shared<std::any>(std::to_string(i)));
    // The margins are set before the cells are handed over, so that the first layout already
    // counts them.
    container->BeginOffset = 10;
    container->EndOffset = 30;
    container->setDatas(cells);
    return container;
  }

  Ref<SceneObject> screen;
};

TEST_F(SampleTest, EachKindLaysOutScrollsAndGoesToACell) {
  const auto spaced = [](auto& container) { container.CellSpace = 20; };
  const auto margins = [&](SampleGridContainer& grid) {
    spaced(grid);
    grid.leftOffset = grid.rightOffset = 70;
  };
  // Only here do the two gaps differ: four tiles across make 4 * 200 + 3 * 50 = 950.
  const auto twoGaps = [](SampleGridVerticalContainer& grid) {
    grid.CellSpaceX = 50;
    grid.CellSpaceY = 20;
  };
  // A single line is 100 * 200 + 99 * 20 + 10 + 30 = 22020 long. With four to a line there are 25
  // lines: 25 * 200 + 24 * 20 + 40 = 5520. Cell 50 is the third of its line, so the grid with a
  // margin of 70 has it at 70 + 2 * 220 = 510.
  const struct {
    std::string name;
    std::function<SampleContainer*()> show;
    Vec2 contentSize;
    Vec2 cell50;  // Once the container has gone to it.
  } kinds[] = {
      {"column", [&] { return ShowSamples<SampleVerticalContainer>(spaced); }, {200, 22020}, {400, 10}},
      {"row", [&] { return ShowSamples<SampleHorizonContainer>(spaced); }, {22020, 200}, {10, 0}},
      {"grid", [&] { return ShowSamples<SampleGridContainer>(margins); }, {1000, 5520}, {510, 10}},
      {"rows", [&] { return ShowSamples<SampleGridVerticalContainer>(twoGaps); }, {950, 5520}, {500, 10}},
      {"columns", [&] { return ShowSamples<SampleGridHorizonContainer>(spaced); }, {5520, 860}, {10, 440}},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    SampleContainer* const container = kind.show();
    EXPECT_EQ(container->RtContent->size(), kind.contentSize);
    EXPECT_TRUE(FindNode("0"));

    const RectAxis axis = container->Scroll->horizontal ? kHorizontal : kVertical;
    // Cell 0 ends at 210, so a pull of 330 hides it, whatever the kind. Cell 5 starts at 1110 in a
    // single line and at 230 in a grid, and is in view either way.
    Pull({900, 900}, Along(axis, -330));
    EXPECT_FALSE(FindNode("0"));
    EXPECT_TRUE(FindNode("5"));
    TakeShot("sample_" + kind.name);

    container->goToIndex(50);
    EXPECT_EQ(CanvasRect("50").min(), kind.cell50);
    // The last cell cannot reach the start of the viewport. Scrolling stops at the end of the
    // content, which leaves the 30 after the last tile: 1000 - 30 = 970.
    container->goToIndex(99);
    EXPECT_EQ(CanvasRect("99").max()[axis], 970);
    EXPECT_LE(container->RtContent->childCount(), 28);
  }
}

TEST_F(SampleTest, ACellIsOnlyRedrawnForAnotherPayloadAndOnlyShownIfItMoreThanTouches) {
  // Tiles are 330 apart and start at 10, 340, 670 and 1000. The fourth only touches the edge of
  // the viewport and gets no cell.
  auto* list = ShowSamples<SampleVerticalContainer>([](auto& container) { container.CellSpace = 130; });
  EXPECT_EQ(list->BottomIndex, 2) << "the next one starts at 1000";
  // Handing over the same array draws nothing again. Three first draws and one for the new payload
  // in cell 1 make the four expected.
  list->setDatas(list->mCells);
  list->getCurIndxCell(1)->SetObjData(std::make_shared<std::any>(std::string("new")));
  list->refreshIfVisible();
  EXPECT_EQ(SampleTile::drawn, 4);

  // Index 100 is one past the last cell and must do no harm to the move after it. Cell 40 then
  // rests at 410, the 400 that would centre it plus the 10 before the first tile.
  list->goToIndexInMiddle(100);
  list->goToIndexInMiddle(40);
  EXPECT_EQ(CanvasRect("40").y, 410);
  EXPECT_EQ(SampleTile::movedTo, 40);

  // A new array with the same cells takes over the three tiles on screen instead of adding more.
  list->setDatas(std::make_shared<SampleContainer::Cells>(*list->mCells));
  EXPECT_EQ(list->GetComponentsInChildren<SampleTile>().size(), 3u);
}

TEST_F(WidgetTest, ARouterGivesAWholeDragToTheRectOfItsFirstDirection) {
  Ref<CustomDragScollRect> outer;
  Ref<CustomDragScollRect> inner;
  Ref<DragDirectionEvent> router;
  Show([&] {
    Node rows = Column().Width(700);
    for (int i = 0; i < 20; ++i) rows.Add({Tile(Stack(), std::to_string(i)).Height(160)});
    Node list = ScrollArea<CustomDragScollRect>(kVertical, rows).Width(700).As(inner).As(router);
    Node page = Tile(Stack(), "next page").Size(1250, 1000).At(Anchor::UpperRight);
    return Nodes{
        ScrollArea<CustomDragScollRect>(kHorizontal, Stack({list, page}).Size(2000, 1000)).As(outer)};
  });
  // Which of the two moves when a drag starts one way and goes on both ways.
  const auto moved = [&](Vec2 from, Vec2 first) {
    // Both rects start from zero each time, since the answer is read from how far each has moved.
    for (ScrollRect* rect : {inner, outer}) rect->content->SetAnchoredPosition(Vec2(0));
    Press(from);
    MoveTo(from + first, 0.1);
    // After the first movement the finger goes 150 both up and to the left, so either rect could
    // follow; only the one that was given the drag passes the limit of 100.
    MoveTo(from - Vec2(150), 0.2);
    RunSeconds(0.2);
    Release();
    return std::string(inner->content->anchoredPosition().y > 100 ? "inner" : "") +
           (outer->content->anchoredPosition().x < -100 ? "outer" : "");
  };
  const Vec2 onList = Px(500, 800);
  const Vec2 onPage = Px(900, 800);

  // Until the router has its target and is initialised, a drag on the list moves neither rect.
  EXPECT_EQ(moved(onList, {0, -60}), "");
  router->m_targetScrollRect = outer;
  router->Init();
  EXPECT_EQ(moved(onList, {-10, -60}), "inner");
  // Even when it starts on the page beside the list, a mostly vertical drag goes to the inner
  // rect. A first movement equally long both ways, as in the next check, counts as sideways.
  EXPECT_EQ(moved(onPage, {-10, -60}), "inner");
  EXPECT_EQ(moved(onList, {-60, -60}), "outer");
  TakeShot("router");
  // From here on the inner rect takes a sideways drag itself and no longer leaves it to the outer
  // one.
  inner->SetNormal();
  EXPECT_EQ(moved(onList, {-60, 0}), "inner");
}

}  // namespace
}  // namespace hueloom::test
