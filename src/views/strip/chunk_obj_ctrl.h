#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "jigsaw/piece/i_chunk_object.h"

namespace hueloom {

// Holds the board piece of a pull from the strip: shows it, keeps it clear of the finger, and places it or
// flies it back. Points are screen pixels.
class ChunkObjCtrl : public Component {
 public:
  // From the finger to the piece, when it appears and once it has settled.
  static constexpr Vec2 OFFSET_CONFIG_Start{0, -10};
  static constexpr Vec2 OFFSET_CONFIG_End{-10, 100};

  // One step of a pull. The piece exists only while the finger is outside the strip.
  void OnDragCheck(bool inContent, int itemId, Vec2 pointPos);
  // Places the piece if it is close enough to its slot.
  bool OnCheckChunkComplete();
  // Flies the piece from `start` back into the strip. Without a piece `onfinish` runs at once.
  Tween GetChunkMoveAni(Vec2 start, Action onfinish);
  void DiscardChunk();

 private:
  // The piece settles away from the finger, asking for its frames until it has.
  void Update() override;
  void SetPosOnScreenPos(Vec2 point);

  Ref<IChunkObject> currentTile;
  Vec2 startDrag_pos{0};
  Vec2 cur_drag_start{0};
  Vec2 cur_drag_target{0};
  float cur_tween_factor = 0;
  bool canMoveOffsetAni = false;
  Tween m_flyBack;
};

}  // namespace hueloom
