#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/input/pjigsaw_drag_ctrl.h"
#include "support/scripted_native.h"

namespace hueloom::test {

// The board scene by itself, on a phone with an off-screen window and no other screens.
class BoardTable {
 public:
  static constexpr const char* kPicture = "jig_test";

  explicit BoardTable(Vec2i windowSize = {648, 1152}, bool drawEveryFrame = false);

  PJigsawController& board() const { return *PJigsawController::Instance(); }
  PJigsawDragCtrl& input() const { return *board().GetComponent<PJigsawDragCtrl>(); }
  float zoom() const { return board().transform()->localScale().x; }

  // Runs frames until the board answers whether it could be built.
  // `cut` as the record names it: empty as in a record of an earlier build.
  bool Open(Bytes dataFile, Bytes imageFile, std::vector<int> placed = {}, std::string cut = {});
  // In screen pixels.
  Vec2 Slot(int chunkID) const { return board().GetChunkCentexrScreenPos(chunkID); }
  // Lets the piece go over its slot. It has yet to land.
  void Drop(int chunkID);

  TestPhone phone;
};

// What the window shows at a screen position.
Color32 ShownAt(Vec2 screenPos);

}  // namespace hueloom::test
