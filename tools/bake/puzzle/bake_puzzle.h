#pragma once

#include "bake/file_set.h"

namespace hueloom::bake {

struct BakedPuzzle {
  // "<id>.j", "<id>.jpic", the line drawings "<id>_L.png" and "<id>_H.png", and the colour thumbnail
  // "<id>_PL.png".
  FileSet files;
  int pieces = 0;
  int drawnRegions = 0;
};

// Cuts a square SVG into about `pieceCount` pieces. The same arguments give the same bytes. Throws BakeError.
BakedPuzzle BakePuzzle(const std::string& svg, const std::string& id, int pieceCount);

}  // namespace hueloom::bake
