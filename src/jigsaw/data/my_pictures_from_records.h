#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "jigsaw/data/pjigsaw_player_save_data.h"

namespace hueloom {

using RecordTime = std::filesystem::file_time_type;

// When each progress record was last written, by picture. Lists their folder and reads none of them: cheap.
// Nothing when the folder cannot be listed, which tells nothing of the records.
std::optional<std::map<std::string, RecordTime>> RecordTimes();

// My pictures as these progress records tell them: one entry a record that reads, last played when it was
// written. For a player save that is lost with its copy, or that was not written after a record was. A
// picture's flags are not in the records. Reads the puzzles of the pictures, so it is slow: main thread, at
// start-up only.
MyPJigsawPictures MyPicturesFromRecords(const std::map<std::string, RecordTime>& records);

// For a picture whose record was written after the player save: its progress as its board will show it, and
// last played then. A refused record leaves it unstarted; one that its puzzle cannot tell, because the puzzle
// is not at hand or lacks a piece, leaves it as it is. Reads the record and the puzzle. Whether it changed.
bool CatchUpWithRecord(MyPJigsawPicture& picture, RecordTime written);

// False when the picture's puzzle is at hand and is of another cut than `cut` names, or lacks one of these
// pieces: its board would not apply them, and would start the picture afresh. An empty `cut` names none.
// Reads the puzzle, on the main thread.
bool PiecesFitPuzzle(const std::string& picNameID, const std::vector<int>& placed, const std::string& cut);

}  // namespace hueloom
