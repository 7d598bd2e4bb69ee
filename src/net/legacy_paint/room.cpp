/*
 * Stores a region's pixels, singly or as runs, and finds the pixel where its number has the most
 * space. A room's own list and the grid's roomIDs are separate records: ForEachGrid walks the
 * list, while the Contains methods look in GridCoreData::current. CalcCenter uses both, so the
 * pixels must have been added, roomID set and the current grid filled before it runs. A group
 * hands its id and colour down to its rooms and sums their counts.
 */
#include "net/legacy_paint/room.h"

#include "engine/core/random.h"

namespace hueloom {
namespace {

constexpr int kLeastLineFactor = 10;
constexpr int kRadiusStep = 100;
// In a square no wider than this, a hole would show on its border.
constexpr int kSmallSquare = 20;

}  // namespace

void RoomBounds::Encapsulate(int index) {
  if (const auto& grid = GridCoreData::current) Encapsulate(grid->GetGX(index), grid->GetGY(index));
}

void RoomBounds::Encapsulate(const RoomBounds& other) {
  left = std::min(left, other.left);
  right = std::max(right, other.right);
  down = std::min(down, other.down);
  up = std::max(up, other.up);
}

// Duplicates are not looked for: a pixel added twice is visited twice and counts twice.
void Room::AddGrids(int index, int count) {
  const bool isCompressed = m_structureType == RoomGridStructureType::CompressedList;
  if (isCompressed) m_runs.push_back({index, count});
  for (int pixel = index; pixel < index + count; ++pixel) {
    if (!isCompressed) m_grids.push_back(pixel);
    bounds.Encapsulate(pixel);
    ++m_gridCount;
  }
}

void Room::ForEachGrid(const std::function<void(int)>& callback) const {
  for (const int index : m_grids) callback(index);
  for (const Run& run : m_runs) {
    for (int index = run.start; index < run.start + run.length; ++index) callback(index);
  }
}

bool Room::Contains(int index) const {
  const auto& grid = GridCoreData::current;
  return grid && index >= 0 && index < std::ssize(grid->roomIDs) && grid->roomIDs[index] == roomID;
}

bool Room::Contains(int gx, int gy) const {
  const auto& grid = GridCoreData::current;
  // The coordinates are checked before they become an index, as the other overload can only tell
  // whether that index lies in the array.
  return grid && grid->IsInside(gx, gy) && Contains(grid->GetIndex(gx, gy));
}

bool Room::ContainsAndValid(int gx, int gy) const {
  const auto& grid = GridCoreData::current;
  return Contains(gx, gy) && grid->lineFactors[grid->GetIndex(gx, gy)] < kLeastLineFactor;
}

void Room::CalcCenter(bool precise) {
  const auto& grid = GridCoreData::current;
  if (!grid) return;
  // Starts below 0 so that a room whose pixels all have radius 0 still gets a centre. On a tie the
  // pixel visited first stays.
  int largest = -1;
  ForEachGrid([&](int index) {
    const int radius = RadiusAt({grid->GetGX(index), grid->GetGY(index)}, precise);
    if (radius <= largest) return;
    centerGrid = index;
    centerGridRadius = largest = radius;
  });
}

int Room::RadiusAt(Vec2i pixel, bool precise) const {
  const auto fits = [&](int radius) {
    return precise ? FitsPrecisely(pixel, radius) : FitsRoughly(pixel, radius);
  };
  int low = 0;
  int high = kRadiusStep;
  while (fits(high)) high += kRadiusStep;
  // low is 0 or a radius that fitted, high one that did not. For a radius of 130, high stops at
  // 200 and the halving tries 100, 150, 125, 137, 131, 128, 129 and 130.
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

// The point at `offset` from the pixel, and its three quarter turns about it.
bool Room::HoldsTurns(Vec2i pixel, Vec2i offset) const {
  for (int turn = 0; turn < 4; ++turn) {
    if (!ContainsAndValid(pixel.x + offset.x, pixel.y + offset.y)) return false;
    offset = {-offset.y, offset.x};
  }
  return true;
}

bool Room::FitsRoughly(Vec2i pixel, int radius) const {
  return HoldsTurns(pixel, {radius, 0}) && HoldsTurns(pixel, {radius, radius});
}

bool Room::FitsPrecisely(Vec2i pixel, int radius) const {
  // With its turns this side covers the whole border once, 8 * radius pixels. It stops short of
  // +radius because that corner is a turn of the one at -radius.
  for (int along = -radius; along < radius; ++along) {
    if (!HoldsTurns(pixel, {radius, along})) return false;
  }
  if (2 * radius <= kSmallSquare) return true;

  for (int step = 0; step < radius; ++step) {
    const Vec2i onCross{step, 0};
    const Vec2i onDiamond{step, radius - step};
    if (!HoldsTurns(pixel, onCross) || !HoldsTurns(pixel, onDiamond)) return false;
  }
  // The inside is sampled, not scanned: 2 * radius points, where a full scan would grow with the
  // square of the radius.
  for (int sample = 0; sample < 2 * radius; ++sample) {
    const Vec2i inside = pixel + Vec2i{Random::Range(1 - radius, radius), Random::Range(1 - radius, radius)};
    if (!ContainsAndValid(inside.x, inside.y)) return false;
  }
  return true;
}

// Add only stores the pointer, so this has to run after rooms are added or the group's id or
// colour changes.
void RoomGroup::UpdateRoomsData() {
  for (const auto& room : rooms) {
    room->groupID = groupID;
    room->color = color;
  }
}

int RoomGroup::CalcTotalGridCount() const {
  int total = 0;
  for (const auto& room : rooms) total += room->gridCount();
  return total;
}

float RoomGroup::CalcAverageGridCount() const {
  return rooms.empty() ? 0 : static_cast<float>(CalcTotalGridCount()) / static_cast<float>(rooms.size());
}

}  // namespace hueloom
