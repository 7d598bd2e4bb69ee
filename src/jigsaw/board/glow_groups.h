#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace hueloom {

class ChunkObject;
class PJigsawController;

// The groups of pieces whose outlines light up together once all of them are placed.
class GlowGroups {
 public:
  // Builds the outlines and readies the glow camera, if the board's puzzle has any groups.
  void SetupGlowChunks(const PJigsawController& board);
  void Clear() { m_groups.clear(); }

  // Lights every complete group that holds `chunk`, and answers whether there was one.
  bool CheckShowChunkGlowOutline(const ChunkObject& chunk) const;
  // False when there are no groups.
  bool CheckHaveFinishedAllGlowGroup() const;
  bool IsPartOfGlowGroup(const ChunkObject& chunk) const;
  // Whether one of the placed `chunks` is in no group.
  bool CheckHaveFinishedChunkNotGlow(const std::vector<Ref<ChunkObject>>& chunks) const;

 private:
  // An id that names no piece is a null member, and keeps its group from ever being complete.
  using Group = std::vector<Ref<ChunkObject>>;

  std::vector<Group> m_groups;
};

}  // namespace hueloom
