#pragma once

namespace hueloom {

// Written by the play view, read by the board's input.
struct PJigsawSetting {
  static inline bool AllowLongPress = true;
  static inline bool AllowAutoScaleOnClick = true;
};

}  // namespace hueloom
