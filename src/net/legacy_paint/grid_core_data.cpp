/*
 * Allocates and frees a picture's grid, and walks the line pixels of the current one.
 */
#include "net/legacy_paint/grid_core_data.h"

namespace hueloom {

// Relies on the declaration order of the members: `length` must be set before the vectors are
// sized by it. A 4 by 3 grid gets 12 zeroed entries in each.
GridCoreData::GridCoreData(int gridWidth, int gridHeight)
    : width(gridWidth), height(gridHeight), length(width * height), lineFactors(length), roomIDs(length) {}

void GridCoreData::Dispose() {
  lineFactors = decltype(lineFactors)();
  roomIDs = decltype(roomIDs)();
}

void GridCoreData::ClearCurrent() {
  // Emptied before it is let go, since others may still share the grid.
  if (current) current->Dispose();
  current.reset();
}

void LineLayer::ForEachGrid(const std::function<void(int)>& callback) const {
  // This copy keeps the grid alive if a callback calls ClearCurrent. The size, read anew on each
  // turn, is then 0 and ends the loop.
  const std::shared_ptr<GridCoreData> grid = GridCoreData::current;
  for (int index = 0; grid && index < std::ssize(grid->lineFactors); ++index) {
    // A difference of 55 takes factors from 200 up; 0 takes only 255.
    if (grid->lineFactors[index] >= 255 - lineFactorDiff) callback(index);
  }
}

}  // namespace hueloom
