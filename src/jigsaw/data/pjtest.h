#pragma once

#include "engine/scene/component.h"
#include "jigsaw/piece/i_chunk_object.h"

namespace hueloom {

// For developers: drives the board without the views. A opens the puzzle "pj_1", D resets the view, and Z
// picks a piece up. A left click places it if it is near its slot (with Left Control, anywhere); a right
// click drops it.
class PJTest : public Component {
 protected:
  // Keys and clicks come with events.
  void Update() override;

 private:
  void CarryChunk();

  Ref<IChunkObject> m_heldChunk;
};

}  // namespace hueloom
