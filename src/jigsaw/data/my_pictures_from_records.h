#pragma once

#include <set>
#include <string>
#include <vector>

#include "jigsaw/data/pjigsaw_player_save_data.h"

namespace hueloom {

// My pictures as the progress records tell them: one entry a record of a picture not in `listed`, last
// played when its record was last written. For a player save that is lost with its copy, or that was not
// written after a record was. A picture's flags are not in the records. Reads the puzzles of the pictures,
// so it is slow: main thread, at start-up only.
MyPJigsawPictures MyPicturesFromRecords(const std::set<std::string>& listed = {});

// False when the picture's puzzle is at hand and lacks one of these pieces: its board would not apply them,
// and would start the picture afresh. Reads the puzzle, on the main thread.
bool PiecesFitPuzzle(const std::string& picNameID, const std::vector<int>& placed);

}  // namespace hueloom
