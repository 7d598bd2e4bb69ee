/*
 * Teaches the driver the `board` command, which answers with the open puzzle's picture and the
 * state of its pieces as JSON.
 */
#include <boost/json/array.hpp>
#include <stdexcept>

#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/piece/chunk_object.h"
#include "support/driver.h"

namespace hueloom::test {
namespace {

// A piece's x and y are those of its slot's number, on the screen or not.
void DescribeBoard(Arguments&, Reply& reply) {
  // `Driver::Run` counts `board` among the commands that only look, so nothing here may run a
  // frame.
  const PJigsawController* board = PJigsawController::Instance();
  if (!board || !board->GetRuntimeData()) throw std::runtime_error("no puzzle is open");
  boost::json::array pieces;
  for (const ChunkObject* chunk : board->allChunks()) {
    // Flipped to count from the top left, so that a script can pass x and y straight to `drag`.
    const Vec2 slot = FlipY(board->GetChunkCentexrScreenPos(chunk->Data().chunkId));
    pieces.push_back(Reply{{"id", chunk->Data().chunkId},
                           {"number", chunk->Data().number},
                           {"placed", chunk->IsCompleted()},
                           {"x", RoundToInt(slot.x)},
                           {"y", RoundToInt(slot.y)}});
  }
  reply["picture"] = board->CurrentPicNameID();
  reply["pieces"] = std::move(pieces);
}

// Constructing this constant is what enters the name in the driver's table.
const DriverCommand kBoard("board", &DescribeBoard);

}  // namespace
}  // namespace hueloom::test
