#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/math.h"

namespace hueloom {

struct RuntimeRoom {
  std::shared_ptr<RuntimeRoom> Clone() const { return std::make_shared<RuntimeRoom>(*this); }

  int roomID = 0;
  Color32 color;
};
using RuntimeRooms = std::vector<std::shared_ptr<RuntimeRoom>>;

struct RuntimeRoomGroup {
  // The copy has rooms of its own.
  std::shared_ptr<RuntimeRoomGroup> Clone() const;

  int groupID = 0;
  Color32 color;
  RuntimeRooms remainRooms;
  RuntimeRooms paintedRooms;
  RuntimeRooms allRooms;
};
using RuntimeRoomGroups = std::vector<std::shared_ptr<RuntimeRoomGroup>>;

// How far a picture has been painted. The records are the live ones, unless `cloneData` asks for copies.
class IPaintRuntimeData {
 public:
  virtual ~IPaintRuntimeData() = default;

  virtual RuntimeRooms GetRemainRooms(bool cloneData) const = 0;
  virtual RuntimeRoomGroups GetRemainGroups(bool cloneData) const = 0;
  virtual RuntimeRooms GetFinishedRooms(bool cloneData) const = 0;
  virtual RuntimeRoomGroups GetFinishedGroups(bool cloneData) const = 0;
  // Null for an unknown id.
  virtual std::shared_ptr<RuntimeRoom> GetRoom(int roomID) const = 0;
  virtual std::shared_ptr<RuntimeRoomGroup> GetRoomGroup(int groupID) const = 0;
  // 1 only when no room remains.
  virtual float CalculateTotalPaintProgress() const = 0;
  virtual bool IsWallpaper() const = 0;
};

struct PaintRuntimeData : IPaintRuntimeData {
  RuntimeRooms GetRemainRooms(bool cloneData) const override;
  RuntimeRoomGroups GetRemainGroups(bool cloneData) const override;
  RuntimeRooms GetFinishedRooms(bool cloneData) const override;
  RuntimeRoomGroups GetFinishedGroups(bool cloneData) const override;
  std::shared_ptr<RuntimeRoom> GetRoom(int roomID) const override;
  std::shared_ptr<RuntimeRoomGroup> GetRoomGroup(int groupID) const override;
  float CalculateTotalPaintProgress() const override;
  bool IsWallpaper() const override { return false; }

  // Answers whether the group has been highlighted before.
  bool OnHighlightRoomGroup(int groupID) { return !hasAlreadyHighlightRoomGroupIDs.insert(groupID).second; }
  bool IsFinishAll() const { return remainRooms.empty() && remainGroups.empty(); }

  RuntimeRooms remainRooms;
  RuntimeRoomGroups remainGroups;
  RuntimeRooms finishedRooms;
  RuntimeRoomGroups finishedGroups;
  std::set<int> hasAlreadyHighlightRoomGroupIDs;
};

}  // namespace hueloom
