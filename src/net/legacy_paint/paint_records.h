/*
 * Holds the small value records and the program-wide settings of the paint-by-number model. Room
 * and IPaintRuntimeData are only declared, which is enough for the shared pointers here; code that
 * looks inside them needs their definitions.
 */
#pragma once

#include <memory>

namespace hueloom {

class IPaintRuntimeData;
class Room;

// What a tap on a pixel would do.
struct PaintCheckResult {
  enum class Result { NotHit, NoSelectedGroup, NotFindRoom, AlreadyPaint, WrongColor, Success };

  // Success passes in both modes. AlreadyPaint passes only when `successOnly` is false, so a tap
  // on a room that is already painted can count as right. The other four results never pass.
  bool IsCorrect(bool successOnly) const {
    return result == Result::Success || (!successOnly && result == Result::AlreadyPaint);
  }

  std::shared_ptr<Room> room;
  int gx = 0;
  int gy = 0;
  Result result = Result::NotHit;
};

struct PaintSetting {
  enum class RoomGroupSortType { LargestTotalArea, FewestRooms, MostRooms, LargestAverageRoom };
  enum class RoomGroupHighlightBlinkType { None, EveryTime, EveryTimeNotSame, Once };
  enum class RoomNumberShowType { Normal, AlwaysShowBigNumber };

  static constexpr bool kPaintTween = true;
  // The constant is the starting value; this is the switch that can change at run time. Like the
  // settings below it exists once, so a change reaches every reader.
  static inline bool AllowPaintTween = kPaintTween;
  static inline bool AllowUsePremultipliedLineTex = true;
  static inline RoomGroupSortType roomGroupSortType = RoomGroupSortType::MostRooms;
  static inline RoomGroupHighlightBlinkType roomGroupHighlightBlinkType = RoomGroupHighlightBlinkType::None;
  static inline RoomNumberShowType roomNumberShowType = RoomNumberShowType::Normal;
  static inline float bgGrayFactor = 0;
  static inline float paintScale_Min = 0.8f;
  static inline float paintScale_Max = 15;
  static inline float paintScale_Min_APScene = 0.8f;
  static inline float paintScale_Max_APScene = 8;
  static inline int paintHitCheckRadius = 51;
};

struct RoomLongPressArgs {
  int roomID = 0;
  int groupID = 0;
  bool isPainted = false;
};

struct SelectedRoomGroupArgs {
  enum class TriggerType { Manual, FirstAutoSelected, AutoSelected };

  int groupID = 0;
  bool isNewGroup = false;
  TriggerType type = TriggerType::Manual;
  // Shared, so the data lives at least as long as a receiver keeps these arguments.
  std::shared_ptr<IPaintRuntimeData> runtimeData;
};

}  // namespace hueloom
