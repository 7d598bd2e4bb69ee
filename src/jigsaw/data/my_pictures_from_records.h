#pragma once

#include "jigsaw/data/pjigsaw_player_save_data.h"

namespace hueloom {

// My pictures as the progress records tell them, for a player save that is lost with its copy: one entry a
// record, last played when its record was last written. A picture's flags are not in the records. Reads
// the puzzles of the pictures, so it is slow: main thread, at start-up only.
MyPJigsawPictures MyPicturesFromRecords();

}  // namespace hueloom
