#pragma once

#include "engine/core/bytes.h"
#include "formats/jigsaw_meta_data.h"

namespace hueloom::test {

// Reads a ".j" file as the game does, and fails the test unless its pieces tile the board exactly and each is
// one sturdy slab with an outline and room for its number.
JigsawMetaData ExpectSoundPuzzle(ByteView file);

}  // namespace hueloom::test
