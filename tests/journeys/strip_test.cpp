/*
 * Plays a 32-piece puzzle with simulated touches and checks how pieces leave the strip, return to
 * it and get placed. Each test starts from the picture the fixture opened, then mixes finger moves
 * with stretches of running time. Indices shift when a piece is placed, so ids are noted
 * beforehand where a piece matters later.
 */
#include "app/data/data_helper.h"
#include "journeys/play_journey.h"
#include "rewards/wands/prop_types.h"
#include "views/strip/special_darg_scoll_ctrl.h"

namespace hueloom::test {
namespace {

using ItemStatus = SpecialDragListItem::ItemStatus;

// A puzzle of 32 pieces, past both guides, with its first piece in the strip's view.
class Strip : public testing::Test {
 protected:
  Strip() {
    SkipGuide();
    TapPicture("jig_moon_whale");
    UntilPlayable();
    piece = NextPiece();
    RevealSlot(piece);
    RevealCell(piece);
  }

  static SpecialDargScollCtrl& strip() { return *SpecialDargScollCtrl::Instance(); }
  // Ask this only about pieces still in the strip: GetItemById gives null for a placed one.
  static ItemStatus StatusOf(int id) { return strip().GetItemById(id)->CurrentItemStatus(); }
  static Vec2 CellAt(int index) {
    return WindowRect(strip().GetItemByIndex(index)->rectTransform()).center();
  }
  static int IdAt(int index) { return strip().GetItemByIndex(index)->GetId(); }
  static int wands() { return DataHelper::GetPropCount(PropType::Wand); }

  PlayJourney game;
  int piece = 0;
};

TEST_F(Strip, AMissFliesBackAndAHitClosesTheGap) {
  const Vec2 secondCell = CellAt(1);
  // The drop misses the slot by at least 274 sideways: a slot at x 100 gets 600, one at 500 gets
  // 50.
  HoldPiece(piece, SlotOf(piece).x < 324 ? Vec2(600, 400) : Vec2(50, 400));
  EXPECT_EQ(StatusOf(piece), ItemStatus::inOuter);
  Release();
  RunSeconds(0.3);
  EXPECT_EQ(StatusOf(piece), ItemStatus::inList);
  EXPECT_EQ(RemainingPieces(), 32);

  PlacePiece();
  EXPECT_EQ(strip().GetItemById(piece), nullptr);
  // 1 of 32 is 3.125%, shown without its fraction.
  EXPECT_EQ(TextOf("progressComp/tip"), "3%");
  // The former second piece now has index 0; with the gap left open it would still stand near its
  // old x.
  EXPECT_LT(CellAt(0).x, secondCell.x - 100);
}

TEST_F(Strip, APullRightAfterAMissKeepsItsOwnPiece) {
  const Vec2 cell = CellAt(0);
  const Vec2 slot = SlotOf(piece);
  HoldPiece(IdAt(1), {324, -50});
  Release();
  Press(cell);
  MoveTo(slot + Vec2(10, 100), 0.05);
  // The neighbour's flight back ends within this time, while the finger still holds the newly
  // pulled piece.
  RunSeconds(0.5);
  Release();
  EXPECT_EQ(RemainingPieces(), 31);
}

TEST_F(Strip, TenDegreesTellAPullFromAScroll) {
  const Vec2 start = CellAt(3);
  for (const float degrees : {9.0f, 11.0f}) {
    const int touched = IdAt(3);
    const Vec2 cell = RevealCell(touched);
    Press(cell);
    // Over 100 units, 9 degrees drifts about 15.6 in y and 11 degrees about 19.1. The next move to
    // y 600 is the same in both rounds, so the first stretch alone must settle what the gesture
    // is.
    MoveTo(cell - 100.0f * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)), 0.2);
    MoveTo({cell.x - 100, 600}, 0.2);
    EXPECT_EQ(StatusOf(touched), degrees < 10 ? ItemStatus::inList : ItemStatus::inOuter);
    Release();
    RunSeconds(0.5);
  }
  EXPECT_LT(CellAt(3).x, start.x - 80);
}

TEST_F(Strip, APieceBroughtBackSpendsTheGesture) {
  const Vec2 cell = CellAt(0);
  HoldPiece(piece, SlotOf(piece));
  MoveTo(cell, 0.1);
  // The same touch cannot pull the piece out twice, so even this move to the slot leaves it in the
  // list.
  MoveTo(SlotOf(piece) + Vec2(10, 100), 0.2);
  RunSeconds(0.2);
  EXPECT_EQ(StatusOf(piece), ItemStatus::inList);
  Release();
  EXPECT_EQ(RemainingPieces(), 32);
}

TEST_F(Strip, OnlyTheCellsInViewHoldTextures) {
  const int textures = Texture::LiveCount();
  RevealCell(IdAt(31));
  EXPECT_TRUE(strip().GetItemByIndex(31)->texture());
  EXPECT_FALSE(strip().GetItemByIndex(0)->texture());
  EXPECT_LE(Texture::LiveCount(), textures + 1);
}

TEST_F(Strip, AWandPlacesTheFivePiecesInTheMiddleAndCostsOne) {
  RevealCell(IdAt(12));
  const int centre = strip().GetCenterItemIndex();
  // Nearest first, the lower index before the higher: a centre of 12 gives 12, 11, 13, 10, 14.
  const std::vector expected{IdAt(centre), IdAt(centre - 1), IdAt(centre + 1), IdAt(centre - 2),
                             IdAt(centre + 2)};
  EXPECT_EQ(strip().GetMagicItemIds(), expected);

  const int before = wands();
  const Vec2 wand = WindowRect(FindNode("magicPropComp/btn")).center();
  Tap(wand);
  // Neither this second tap nor Back may cost another wand or stop the first: 32 - 5 leaves 27.
  Tap(wand);
  Back();
  EXPECT_EQ(TextOf("magicPropComp/numTxt"), std::to_string(before - 1));
  UntilPlayable();
  EXPECT_EQ(wands(), before - 1);
  EXPECT_EQ(RemainingPieces(), 27);
  for (const int id : expected) EXPECT_EQ(strip().GetItemById(id), nullptr);
}

TEST_F(Strip, WithoutWandsTheButtonOpensTheFreeWands) {
  DataHelper::AddPropCount(PropType::Wand, -wands(), PropChangedReason::Use, true, false);
  EXPECT_TRUE(FindNode("magicPropComp/plusIcon"));
  TapNode("magicPropComp/btn");
  UntilWindow("FreeWandsWindow");
  EXPECT_EQ(RemainingPieces(), 32);
}

TEST_F(Strip, AWandCanFinishThePuzzleWhoseExitThenTakesNoTaps) {
  // Three pieces remain, fewer than the five a wand otherwise takes.
  PlacePieces(29);
  TapNode("magicPropComp/btn");
  UntilWindow(kFinishView);
  TapNode("continue_btn");
  for (int i = 0; i < 7; ++i) {
    Tap({170, 400});
    RunFrames(4);
  }
  // A window opened by one of the seven taps would appear here as an extra entry.
  EXPECT_EQ(ShownWindows(), (std::vector<std::string>{kMainView, "AchievementToast"}));
}

}  // namespace
}  // namespace hueloom::test
