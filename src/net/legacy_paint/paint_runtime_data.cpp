/*
 * Answers queries about a picture's rooms and colour groups, each kept in a finished and a
 * remaining list. The list getters return a new vector: without `cloneData` it points at the live
 * records, with it at copies, whose changes do not reach the model. GetRoom and GetRoomGroup hand
 * out the live record.
 */
#include "net/legacy_paint/paint_runtime_data.h"

namespace hueloom {
namespace {

template <class T>
using Records = std::vector<std::shared_ptr<T>>;

// The list comes in by value, so swapping its pointers for clones leaves the source list alone.
// When cloning, no record may be null.
template <class T>
Records<T> Copy(Records<T> records, bool cloneData) {
  if (!cloneData) return records;
  for (auto& record : records) record = record->Clone();
  return records;
}

// Searches one record after another, the finished ones first; null when neither list has the id.
template <class T>
std::shared_ptr<T> Find(const Records<T>& finished, const Records<T>& remaining, int T::*idField, int id) {
  for (const Records<T>* records : {&finished, &remaining}) {
    const auto found = std::ranges::find(*records, id, idField);
    if (found != records->end()) return *found;
  }
  return nullptr;
}

}  // namespace

// Each list is cloned by itself, so a room that stands in both `allRooms` and `remainRooms`
// becomes two separate objects in the copy.
std::shared_ptr<RuntimeRoomGroup> RuntimeRoomGroup::Clone() const {
  return std::make_shared<RuntimeRoomGroup>(RuntimeRoomGroup{groupID, color, Copy(remainRooms, true),
                                                             Copy(paintedRooms, true), Copy(allRooms, true)});
}

RuntimeRooms PaintRuntimeData::GetRemainRooms(bool cloneData) const {
  return Copy(remainRooms, cloneData);
}

RuntimeRoomGroups PaintRuntimeData::GetRemainGroups(bool cloneData) const {
  return Copy(remainGroups, cloneData);
}

RuntimeRooms PaintRuntimeData::GetFinishedRooms(bool cloneData) const {
  return Copy(finishedRooms, cloneData);
}

RuntimeRoomGroups PaintRuntimeData::GetFinishedGroups(bool cloneData) const {
  return Copy(finishedGroups, cloneData);
}

std::shared_ptr<RuntimeRoom> PaintRuntimeData::GetRoom(int roomID) const {
  return Find(finishedRooms, remainRooms, &RuntimeRoom::roomID, roomID);
}

std::shared_ptr<RuntimeRoomGroup> PaintRuntimeData::GetRoomGroup(int groupID) const {
  return Find(finishedGroups, remainGroups, &RuntimeRoomGroup::groupID, groupID);
}

float PaintRuntimeData::CalculateTotalPaintProgress() const {
  constexpr float kMostWhileUnfinished = 0.998f;
  // With no rooms at all the progress is 0, so a picture without data does not pass for a finished
  // one.
  if (remainRooms.empty()) return finishedRooms.empty() ? 0 : 1;
  const auto finished = static_cast<float>(finishedRooms.size());
  // Counts rooms, whatever their size. The cap keeps 1 for the finished picture: 999 of 1000 rooms
  // would be 0.999 and gives 0.998, while 3 of 4 gives 0.75.
  return std::min(kMostWhileUnfinished, finished / (finished + static_cast<float>(remainRooms.size())));
}

}  // namespace hueloom
