/*
 * Plays puzzles as a person would, with touches on the strip and the board, and offers this as the
 * `place` command. `PlacePiece` waits until the view can be played, brings the piece's cell and
 * its slot within reach, carries the piece over and lets go. Positions are measured again after
 * each stroke, because scrolling and panning move them. What cannot be reached in time or in
 * `kMaxStrokes` strokes throws.
 */
#include "support/puzzle_player.h"

#include <fmt/format.h>

#include <climits>

#include "engine/input/screen.h"
#include "framework/window/ui_manager.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "support/driver.h"
#include "support/ui_driver.h"
#include "support/window_commands.h"
#include "views/guide/guide_block_item.h"
#include "views/guide/new_user_guide_manager.h"
#include "views/play/panel_special_jigsaw_game_view.h"
#include "views/strip/special_darg_scoll_ctrl.h"

namespace hueloom::test {
namespace {

constexpr int kMaxStrokes = 200;

// The play view has to be open, as its window is dereferenced unchecked.
const Panel_SpecialJigsawGameView& PlayView() {
  return *UIManager::Instance()->GetWindow<Panel_SpecialJigsawGameView>();
}

void Await(const char* what, const std::function<bool()>& done) {
  if (RunUntil(done)) return;
  throw std::runtime_error(
      fmt::format("waited in vain for {}; shown: {}", what, fmt::join(ShownWindows(), ", ")));
}

// Windows count y downwards, and the pieces' offsets from the finger count it upwards.
Vec2 FingerFor(Vec2 piecePoint, Vec2 offset) {
  // With an offset of (0, 100) the piece floats 100 pixels above the finger, so the finger goes
  // 100 pixels below the wanted point.
  return piecePoint - Vec2(offset.x, -offset.y);
}

Vec2 OnScreen(float x, float y) {
  return Vec2(Screen::size()) * Vec2(x, y);
}

// Stops before it lets go, so that nothing coasts.
void Stroke(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to, 0.15);
  RunSeconds(0.15);
  Release();
}

void RevealStrip() {
  const auto isUp = [] { return !PlayView().GetBottomIsHideOrInAnimation(); };
  // Gives an animation a second to finish before the wheel is used to bring the strip up.
  if (isUp() || RunUntil(isUp, 1)) return;
  Wheel(OnScreen(0.5f, 0.45f), 2);
  Await("the strip", isUp);
}

void Hold(Vec2 from, Vec2 finger) {
  Press(from);
  // Vertical first, because a sideways stroke along the strip scrolls it. The finger is still down
  // on return, and the caller has to release it.
  MoveTo({from.x, OnScreen(0, 0.7f).y}, 0.1);
  MoveTo(finger, 0.15);
  RunFrames(2);
}

}  // namespace

void UntilPlayable() {
  UntilWindow("Panel_SpecialJigsawGameView");
  const auto isUncovered = [] {
    return !IsWindowShown("Panel_SpecialJigsawGameLoading") && !IsWindowShown("Panel_TopMaskWindow");
  };
  // Skipped when nothing covers the view, so calling this before each piece costs no extra frames.
  if (!isUncovered()) {
    Await("the play view", isUncovered);
    RunSeconds(0.6);  // The opening zoom.
  }
  while (FindNode("hideNumberGuide")) {
    Await("the guide's hand",
          [] { return FindNode("hideNumberGuide/fingerRect") || !FindNode("hideNumberGuide"); });
    // Asked again, because the wait also ends when the guide has gone away by itself.
    if (FindNode("hideNumberGuide")) TapNode("showNumberItem");
  }
}

int RemainingPieces() {
  return PJigsawController::Instance()->GetRuntimeData()->RemainChunksCount();
}

// There has to be a piece left.
int NextPiece() {
  return PJigsawController::Instance()->GetRuntimeData()->RemainChunks().at(0).chunkID;
}

Vec2 SlotOf(int pieceId) {
  return FlipY(PJigsawController::Instance()->GetChunkCentexrScreenPos(pieceId));
}

Vec2 RevealCell(int pieceId) {
  RevealStrip();
  for (int i = 0; i < kMaxStrokes; ++i) {
    // Looked up afresh in each round, since the last stroke moved the strip.
    const SpecialDragListItem* const cell = SpecialDargScollCtrl::Instance()->GetItemById(pieceId);
    if (!cell) break;
    const Vec2 centre = WindowRect(cell->rectTransform()).center();
    const float width = static_cast<float>(Screen::width());
    if (centre.x > 0.05f * width && centre.x < 0.95f * width) return centre;
    // Positive travel pulls the strip to the right. At width 1000, a cell at 1800 wants -1300 and
    // gets -900, a stroke from 950 to 50. Centring the stroke keeps both its ends on the screen.
    const float travel = Clamp(width / 2 - centre.x, -0.9f * width, 0.9f * width);
    Stroke({(width - travel) / 2, centre.y}, {(width + travel) / 2, centre.y});
    RunSeconds(0.4);  // An end may have to spring back.
  }
  throw std::runtime_error(fmt::format("the strip does not show piece {}", pieceId));
}

void RevealSlot(int pieceId) {
  const float stripTop = WindowRect(FindNode("rect_bottomPanel")).yMin();
  // The finger will be `OFFSET_CONFIG_End.y` below the slot. The slot must be that far above the
  // strip, and 10 pixels more, or the finger would end up over the strip.
  const float lowest = stripTop - ChunkObjCtrl::OFFSET_CONFIG_End.y - 10;
  const Rect reach = Rect::FromMinMax(OnScreen(0.02f, 0.02f), {OnScreen(0.96f, 0).x, lowest});
  // Clear of the buttons and of the guide's hints.
  const Vec2 middle = OnScreen(0.5f, 0.45f);
  const Vec2 longest = OnScreen(0.7f, 0.4f);
  for (int i = 0; i < kMaxStrokes; ++i) {
    if (reach.Contains(SlotOf(pieceId))) return;
    // Pans the board to bring the slot towards the middle. The cap keeps strokes between 25% and
    // 65% of the height; a slot further off takes several.
    const Vec2 travel = glm::clamp(middle - SlotOf(pieceId), -longest, longest);
    Stroke(middle - travel / 2.0f, middle + travel / 2.0f);
  }
  throw std::runtime_error(fmt::format("the slot of piece {} stays out of reach", pieceId));
}

void HoldPiece(int pieceId, Vec2 point) {
  Hold(RevealCell(pieceId), FingerFor(point, ChunkObjCtrl::OFFSET_CONFIG_End));
}

void PlacePiece() {
  UntilPlayable();
  const int before = RemainingPieces();
  const RectTransform* const guideBlock = FindNode("guideStep1/blockItem");
  // While the guide shows its block, the piece is the guide's own and is dragged from there, with
  // that block's offset. Neither strip nor slot is moved for it.
  const int piece = guideBlock ? NewUserGuideManager::NewUserGuide_BlockId : NextPiece();
  if (guideBlock) {
    Hold(WindowRect(guideBlock).center(), FingerFor(SlotOf(piece), GuideBlockItem::OFFSET_CONFIG_End));
  } else {
    // Before `RevealSlot`, which measures how high the strip reaches.
    RevealStrip();
    RevealSlot(piece);
    HoldPiece(piece, SlotOf(piece));
  }
  Release();
  // `Release` runs a single frame, so the piece has to count as placed by then.
  if (RemainingPieces() == before) throw std::runtime_error(fmt::format("piece {} did not snap in", piece));
  RunSeconds(0.25);  // Its cell fades, and the others close up.
}

void PlacePieces(int count) {
  UntilPlayable();
  // Capped at what is left, which is how INT_MAX comes to mean all. Zero places nothing.
  for (count = std::min(count, RemainingPieces()); count > 0; --count) PlacePiece();
}

namespace {

const DriverCommand kPlace("place", [](Arguments& arguments, Reply&) {
  const std::string count = arguments.Word();
  if (count == "all") return PlacePieces(INT_MAX);
  // Checked by hand because `std::stoi` would read "2x" as 2 and accept "-1".
  if (count.find_first_not_of("0123456789") != std::string::npos) {
    throw std::runtime_error("expected a count or 'all'");
  }
  PlacePieces(std::stoi(count));
});

}  // namespace
}  // namespace hueloom::test
