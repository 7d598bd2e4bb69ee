#pragma once

#include "engine/core/math.h"

// A player of the open puzzle, who uses nothing but the pointer. Points are window pixels from the top left.
// Whatever cannot be done throws std::runtime_error. These are also the driver's `place`.
namespace hueloom::test {

// Waits until the play view takes input, and taps through the hidden-numbers guide if that shows.
void UntilPlayable();

int RemainingPieces();
// The remaining piece with the lowest number.
int NextPiece();
Vec2 SlotOf(int pieceId);

// Scrolls the strip until the piece's cell shows, and answers where its picture is.
Vec2 RevealCell(int pieceId);
// Pans the board until a finger can hold the piece over its slot.
void RevealSlot(int pieceId);
// Pulls the piece out of the strip and holds it over `point`. End with Release().
void HoldPiece(int pieceId, Vec2 point);

// Places the next piece, or the one that the first-puzzle guide asks for.
void PlacePiece();
// As many of `count` as are left.
void PlacePieces(int count);

}  // namespace hueloom::test
