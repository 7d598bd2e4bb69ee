#pragma once

#include "engine/core/math.h"

namespace hueloom {

// A piece in the player's hand. The board owns it until the puzzle is left: keep it as Ref<IChunkObject>.
class IChunkObject {
 public:
  virtual void SetPosOnScreenPos(Vec2 screenPos) = 0;
  virtual Vec2 GetCurrentPosOnScreen() const = 0;
  // Whether it is close enough to its slot to snap in.
  virtual bool CheckCurrentPosCanComplete() const = 0;
  virtual void CompleteChunk() = 0;
  // Gives it back: it is hidden and stays unplaced.
  virtual void DiscardChunk() = 0;
  // Draws it above the windows until it is put down.
  virtual void SetOverlayRender(bool overlay) = 0;

 protected:
  ~IChunkObject() = default;
};

}  // namespace hueloom
