#include <gtest/gtest.h>

#include "net/legacy_paint/paint_records.h"
#include "net/legacy_paint/paint_runtime_data.h"
#include "net/legacy_paint/room.h"

namespace hueloom {
namespace {

TEST(LegacyPaintTest, ANumberGoesIntoTheLargestSquareClearOfLines) {
  GridCoreData& grid = *(GridCoreData::current = std::make_shared<GridCoreData>(41, 31));
  for (const auto type : {RoomGridStructureType::NormalList, RoomGridStructureType::CompressedList}) {
    Room room(type);
    room.roomID = 0;
    room.AddGrids(0, grid.length);
    EXPECT_EQ(Vec2i(room.bounds.width(), room.bounds.height()), Vec2i(41, 31));
    EXPECT_FALSE(room.Contains(41, 0)) << "that is not the next row";
    const auto center = [&](bool precise) {
      room.CalcCenter(precise);
      return std::tuple(grid.GetGX(room.centerGrid), grid.GetGY(room.centerGrid), room.centerGridRadius);
    };

    std::ranges::fill(grid.lineFactors, 9);
    EXPECT_EQ(center(true), std::tuple(15, 15, 15));
    // A speck on that square's edge, between the eight points.
    grid.lineFactors[grid.GetIndex(0, 4)] = 10;
    EXPECT_EQ(center(false), std::tuple(15, 15, 15));
    EXPECT_EQ(center(true), std::tuple(16, 15, 15));
  }

  std::vector<int> lines;
  LineLayer{245}.ForEachGrid([&](int index) { lines.push_back(index); });
  EXPECT_EQ(lines, std::vector{4 * 41});
}

TEST(LegacyPaintTest, ProgressIsFullOnlyWhenNothingRemains) {
  const auto room = std::make_shared<RuntimeRoom>();
  const std::tuple<int, int, float> cases[] = {{0, 0, 0}, {1, 3, 0.25f}, {9999, 1, 0.998f}, {2, 0, 1}};
  for (const auto& [finished, remaining, progress] : cases) {
    PaintRuntimeData data;
    data.finishedRooms.assign(finished, room);
    data.remainRooms.assign(remaining, room);
    EXPECT_FLOAT_EQ(data.CalculateTotalPaintProgress(), progress);
  }
}

TEST(LegacyPaintTest, AClonedGroupHasRoomsOfItsOwn) {
  PaintRuntimeData data;
  const auto& group = data.remainGroups.emplace_back(std::make_shared<RuntimeRoomGroup>());
  group->groupID = 4;
  group->allRooms = {std::make_shared<RuntimeRoom>()};
  data.GetRemainGroups(true)[0]->allRooms[0]->roomID = 1;
  EXPECT_EQ(data.GetRoomGroup(4)->allRooms[0]->roomID, 0);
  data.GetRemainGroups(false)[0]->allRooms[0]->roomID = 2;
  EXPECT_EQ(data.GetRoomGroup(4)->allRooms[0]->roomID, 2);
}

}  // namespace
}  // namespace hueloom
