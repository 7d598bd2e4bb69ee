/*
 * Checks that the "board" command reports slots at the positions where the board's own hit test
 * finds the pieces, and that it throws before a puzzle is open.
 */
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/pjigsaw_game_controller.h"
#include "support/returning_player.h"

namespace hueloom::test {
namespace {

TEST(BoardCommand, ListsTheSlotsOfABuiltInPuzzleWhereATapWouldFindThem) {
  ReturningPlayer game;
  EXPECT_THROW(game.driver.Run("board"), std::runtime_error);
  PJigsawGameController::Instance()->StartJigsaw("jig_moon_whale", true);
  RunSeconds(1);
  PJigsawController::Instance()->CompleteChunkByHint(3);

  const Reply reply = game.driver.Run("board");
  EXPECT_EQ(reply.at("picture"), "jig_moon_whale");
  EXPECT_GT(reply.at("pieces").as_array().size(), 20u);
  for (const Json& piece : reply.at("pieces").as_array()) {
    const Vec2 slot(piece.at("x").as_int64(), piece.at("y").as_int64());
    const int id = piece.at("id").to_number<int>();
    const PJigsawController& board = *PJigsawController::Instance();
    EXPECT_EQ(piece.at("placed"), id == 3);
    // The reply's y runs opposite to the board's screen coordinates, hence the flip. Piece 3 was
    // placed by the hint, and a placed piece can no longer be picked up, so the lookup gives null.
    EXPECT_EQ(board.GetChunkInScreenPos(FlipY(slot)), id == 3 ? nullptr : board.FindChunk(id));
  }
}

}  // namespace
}  // namespace hueloom::test
