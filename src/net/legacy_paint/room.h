#pragma once

#include <climits>

#include "engine/core/math.h"
#include "net/legacy_paint/grid_core_data.h"

namespace hueloom {

// The box around some pixels of the current grid, edges included. It starts empty.
struct RoomBounds {
  void Encapsulate(int index);
  void Encapsulate(int gx, int gy) { Encapsulate(RoomBounds{gx, gx, gy, gy}); }
  void Encapsulate(const RoomBounds& other);

  int width() const { return left > right ? 0 : right - left + 1; }
  int height() const { return down > up ? 0 : up - down + 1; }
  int centerX() const { return (left + right) / 2; }
  int centerY() const { return (down + up) / 2; }

  int left = INT_MAX;
  int right = INT_MIN;
  int down = INT_MAX;
  int up = INT_MIN;
};

enum class RoomGridStructureType { NormalList = 0, CompressedList = 1 };

// One region of the current grid.
class Room {
 public:
  explicit Room(RoomGridStructureType type = RoomGridStructureType::NormalList) : m_structureType(type) {}

  // Adds `count` pixels from `index` on. A compressed list keeps them as one run.
  void AddGrids(int index, int count = 1);
  void ForEachGrid(const std::function<void(int index)>& callback) const;
  int gridCount() const { return m_gridCount; }

  bool CanPaint() const { return isValid && !isNotPaintColor; }
  // These ask the grid, and are false outside it. A valid pixel is one that no line covers.
  bool Contains(int index) const;
  bool Contains(int gx, int gy) const;
  bool ContainsAndValid(int gx, int gy) const;

  // Finds where the number goes: the pixel with the largest square of valid pixels around it. Without
  // `precise` only eight points of each square are tried.
  void CalcCenter(bool precise);

  Color32 color;
  int roomID = -1;
  int groupID = -1;
  std::vector<int> outlineGrids;
  int centerGrid = 0;
  int centerGridRadius = 0;
  RoomBounds bounds;
  bool isValid = false;
  bool isNotPaintColor = false;

 private:
  struct Run {
    int start;
    int length;
  };

  int RadiusAt(Vec2i pixel, bool precise) const;
  bool FitsRoughly(Vec2i pixel, int radius) const;
  bool FitsPrecisely(Vec2i pixel, int radius) const;
  bool HoldsTurns(Vec2i pixel, Vec2i offset) const;

  RoomGridStructureType m_structureType;
  std::vector<int> m_grids;
  std::vector<Run> m_runs;
  int m_gridCount = 0;
};

// The regions of one colour.
struct RoomGroup {
  void Add(std::shared_ptr<Room> room) { rooms.push_back(std::move(room)); }
  // Gives the rooms the group's id and colour.
  void UpdateRoomsData();
  int CalcTotalGridCount() const;
  // 0 without rooms.
  float CalcAverageGridCount() const;

  int groupID = 0;
  Color32 color;
  std::vector<std::shared_ptr<Room>> rooms;
};

}  // namespace hueloom
