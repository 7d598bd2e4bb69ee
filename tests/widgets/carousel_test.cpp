/*
 * Tests the snapping carousel and two kinds of ring with drags, taps and moves made by code. The
 * snap fixture records the selected indexes, so the tests see the cards passed on the way as well
 * as the final one. Positions are worked out from card size and spacing. The ring tests compare
 * the travelled amount, in which 1 is a full turn.
 */
#include "tile.h"
#include "widgets/carousel/circle_scroll_tool.h"
#include "widgets/carousel/circle_scroll_tool_pro.h"
#include "widgets/carousel/snap_scroll_view.h"

namespace hueloom::test {
namespace {

using namespace kit;
using testing::ElementsAre;

// Lets the carousel place and scale a card. The interpolation value is used directly as the scale,
// so cards away from the middle look smaller.
struct SnapCard : UiComponent, ISnapScollViewItem {
  Vec2 GetItemSize() const override { return rectTransform()->size(); }
  void SetItemAnchorPos(Vec2 position) override { rectTransform()->SetAnchoredPosition(position); }
  void SetItemInterp(float interp) override { transform()->SetLocalScale(interp); }
};

// Nine cards, 200 wide and 220 apart, in a viewport of 1000.
class SnapTest : public WidgetTest {
 protected:
  SnapTest() {
    Show([this] {
      Node row = Stack().Size(0).At(Anchor::MiddleLeft).As(content);
      for (int i = 0; i < 9; ++i) {
        Node card = Tile(Stack(), std::to_string(i)).Size(200, 300).At(Anchor::MiddleLeft).With<SnapCard>();
        row.Add({card.Into(*cards)});
        card.rect()->SetPivot(Vec2(0.5f));
      }
      return Nodes{Stack({row}).Size(1000, 400).Blocking().Clip().As(scroll).As(snap)};
    });
    // The scroll area needs its content before Init(), and the cards are handed over after that.
    scroll->content = content;
    scroll->vertical = false;
    snap->isSnap = true;
    snap->Init();
    snap->SetItems(cards, 0);
    // Added after SetItems(), so the first selection is not recorded.
    snap->OnSelectGridChanged.Add([this](int index) { selected.push_back(index); });
  }
  float x() const { return content->anchoredPosition().x; }

  std::shared_ptr<SnapScrollView::Items> cards = std::make_shared<SnapScrollView::Items>();
  Ref<RectTransform> content;
  Ref<ScrollRect> scroll;
  Ref<SnapScrollView> snap;
  std::vector<int> selected;
};

TEST_F(SnapTest, ADragEndsWithTheNearestCardInTheMiddleAndAFlickCoastsFirst) {
  // A margin of (1000 - 200) / 2 = 400 on either side lets the first and last cards reach the
  // middle. Nine steps of 220, less the last gap of 20, fill the space between.
  EXPECT_EQ(content->size(), Vec2(400 + 9 * 220 - 20 + 400, 300));
  // 520 / 220 is about 2.4 steps, so the content settles on card 2.
  Pull({800, 960}, {-520, 0});
  RunSeconds(1);
  EXPECT_THAT(selected, ElementsAre(1, 2));
  EXPECT_EQ(CanvasRect("2"), (Rect{440, 810, 200, 300}));
  EXPECT_LT(CanvasRect("0").width, CanvasRect("1").width);
  TakeShot("snap_carousel");

  // The finger covers 300 units from -440 to -740, which is nearest to card 3. Getting to 5 or
  // beyond takes the speed left at release.
  Drag(Px(800, 960), Px(500, 960), 0.2);
  RunSeconds(3);
  EXPECT_GE(selected.back(), 5) << "the finger alone reaches the fourth card";
  EXPECT_EQ(x(), -220 * selected.back());

  snap->SetCurrentIndex(0);
  snap->isSnap = false;
  // With snapping on, a pull of 100 is less than half a step and would return to 0. Here the
  // content stays about where the finger left it.
  Pull({800, 960}, {-100, 0});
  RunSeconds(1);
  EXPECT_NEAR(x(), -90, 15);
}

// Played as a sleeping loop plays it, a glide asks for each of its frames and ends where it ends when every
// frame runs, with the cards scaled to it.
TEST_F(SnapTest, AtRestAGlideEndsOnTheNearestCardAndAMoveByCodeOnItsOwn) {
  Pull({800, 960}, {-520, 0});
  RunSecondsAtRest(1);
  EXPECT_THAT(selected, ElementsAre(1, 2));
  EXPECT_EQ(CanvasRect("2"), (Rect{440, 810, 200, 300}));
  EXPECT_LT(CanvasRect("1").width, CanvasRect("2").width);

  // Gliding from card 2 reports 3 and 4 on the way to 5.
  snap->SnapMoveTo(5, true);
  RunSecondsAtRest(1);
  EXPECT_THAT(selected, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(x(), -5 * 220);
  EXPECT_EQ(CanvasRect("5"), (Rect{440, 810, 200, 300}));
}

TEST_F(SnapTest, AMoveByCodeSelectsWhatItPassesAndGivesWayToAFinger) {
  // The last index is 8, so 9 names no card. The move to 3 follows before a frame has run, and the
  // selections show that move alone.
  snap->SnapMoveTo(9, true);
  snap->SnapMoveTo(3, true);
  RunSeconds(1);
  EXPECT_THAT(selected, ElementsAre(1, 2, 3));

  snap->SnapMoveTo(8, true);
  // The finger goes the other way while the glide is starting. Had the glide resumed after
  // release, it would have ended at card 8.
  Pull({500, 960}, {400, 0});
  RunSeconds(1);
  EXPECT_LT(selected.back(), 5);
}

TEST_F(SnapTest, TheSameListAgainIsKeptAndAReplacedOneIsEmptied) {
  cards->pop_back();
  // The same list object again with its last card removed: the carousel must not empty it as an
  // old list, and 7 is now the last index.
  snap->SetItems(cards, 7);
  EXPECT_EQ(cards->size(), 8u);
  EXPECT_EQ(x(), -7 * 220);
  // The copy is made before the call, so the new list holds the cards when the old one is cleared.
  snap->SetItems(std::make_shared<SnapScrollView::Items>(*cards), 0);
  EXPECT_TRUE(cards->empty());
}

// The rings take no input of their own.
struct DragListener : Component, IDragHandler {
  std::function<void(float)> onSlide;
  // The event's delta is in window pixels, and dividing by the pixels of one canvas unit turns it
  // into canvas units.
  void OnDrag(const PointerEventData& event) override { onSlide(event.delta.x / Px(1, 1).x); }
};

using RingTest = WidgetTest;

TEST_F(RingTest, APooledRingGoesRoundWithOnlyTheCellsInView) {
  struct Cell : CircleScrollToolItem {
    void Refresh(const std::any& data) override {
      // The base class fills in the text that the next line reads, so it has to run first.
      CircleScrollToolItem::Refresh(data);
      WriteOn(this, m_tex->text());
    }
  };
  const Template cell("Ring/Cell", [](SceneObject* root) {
    Tile(Root(root).Size(180)).As(root->AddComponent<Cell>()->m_tex);
  });
  Ref<CircleScrollTool> ring;
  Ref<DragListener> finger;
  Show([&] { return Nodes{Stack().Size(1000, 200).Blocking().Clip().As(ring).As(finger)}; });
  std::vector<std::any> letters;
  for (char letter = 'A'; letter < 'K'; ++letter) letters.push_back(std::string(1, letter));
  ring->m_template = &cell;
  ring->Init();
  ring->SetData(letters, 20);
  // Ten cells of 180 with gaps of 20 make a turn of 2000 units, so dividing by that turns a
  // distance into a share of a turn.
  finger->onSlide = [&](float units) { ring->SetAmount(ring->CurrentAmount() + units / 2000); };

  // The viewport begins at 40 on the canvas. True keeps the gap of 20 before the first cell,
  // giving 60, and false sets the cell right at the edge.
  ring->SetIndexAtFirst(3, true);
  EXPECT_EQ(CanvasRect("D").x, 60);
  // Ten entries end at index 9, so 10 comes round to A again.
  ring->SetIndexAtFirst(10, false);
  EXPECT_EQ(CanvasRect("A").x, 40);
  Pull({100, 960}, {500, 0});
  EXPECT_EQ(CanvasRect("J").x + 200, CanvasRect("A").x) << "the last entry comes round before the first";
  EXPECT_NEAR(CanvasRect("A").x, 540, 20);
  EXPECT_LE(ring->sceneObject()->childCount(), 8);
  // With A near 540 and steps of 200, the cells at about -60, 140, 340, 540, 740 and 940 touch the
  // viewport, which makes six. The rest of the ten have no cell.
  EXPECT_EQ(ring->GetComponentsInChildren<Cell>().size(), 6u);
  TakeShot("ring");

  ring->SetData({}, 0);
  EXPECT_TRUE(ring->GetComponentsInChildren<Cell>().empty());
}

TEST_F(RingTest, AFixedRingTakesTheShorterWayUnlessItMayOnlyRunLeft) {
  Ref<CircleScrollToolPro> ring;
  Show([&] {
    Node node = Stack().Size(1000, 200).Clip().As(ring);
    for (int i = 0; i < 10; ++i) {
      Node cell = Tile(Stack(), std::to_string(i)).Size(180).Clickable().Into(ring->m_rectList);
      // The index is captured by value, as the loop variable is gone by the time of a click.
      cell.object()->GetComponent<Button>()->onClick.Add([&ring, i] { ring->MoveToIndex(i, false, false); });
      node.Add({cell});
    }
    return Nodes{node};
  });
  std::vector<int> arrivals;
  ring->m_scrollToItemAct.Add([&](int index) { arrivals.push_back(index); });
  ring->Init(20);
  ring->MoveToIndex(0, true, false);
  RunFrames();
  // From 0 the shorter way to 8 is two cells back, a fifth of a turn.
  TapNode("8");
  RunSeconds(0.5);
  EXPECT_EQ(CanvasRect("8"), (Rect{450, 870, 180, 180}));
  // Cell 3 lies half a turn from 8, as far out of view as a cell can be.
  EXPECT_FALSE(FindNode("3"));
  TakeShot("ring_pro");

  // One cell is a tenth of a turn, and the amount falls as the index rises. From 8 to 7 the short
  // way would be 0.1, but leftward only it takes -0.9. From 4 to 7 the short way is already
  // leftward, at -0.3.
  const struct {
    int index;
    bool leftOnly;
    float turns;
  } moves[] = {{7, true, -0.9f}, {6, true, -0.9f}, {5, true, -0.9f},
               {5, true, 0},     {4, false, 0.1f}, {7, false, -0.3f}};
  for (const auto& [index, leftOnly, turns] : moves) {
    const float before = ring->CurrentAmount();
    // Replaced at once by the next move. Cell 1 must therefore be missing from the arrivals.
    ring->MoveToIndex(1, false, false);
    ring->MoveToIndex(index, false, leftOnly);
    // A full turn takes two seconds, and the extra 0.05 covers the last frames.
    RunSeconds(2 * std::abs(turns) + 0.05);
    EXPECT_NEAR(ring->CurrentAmount() - before, turns, 1e-3) << "to " << index;
  }
  // Moving to the cell that is already in place still reports an arrival, hence the second 5.
  EXPECT_THAT(arrivals, ElementsAre(0, 8, 7, 6, 5, 5, 4, 7));
}

}  // namespace
}  // namespace hueloom::test
