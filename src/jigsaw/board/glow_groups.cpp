/*
 * Turns the puzzle's glow data into lists of pieces, builds their outlines while the board is
 * being built, and later answers questions about those lists. No progress is stored here: each
 * query reads the pieces' completed flags anew, so a piece has to be marked completed before the
 * query that should count it. The lists refer to the board's pieces, so setup comes after the
 * pieces are created.
 */
#include "jigsaw/board/glow_groups.h"

#include <algorithm>

#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/camera/pjigsaw_camera.h"
#include "jigsaw/effects/chunk_outline.h"
#include "jigsaw/effects/pjigsaw_glow_outline_camera.h"
#include "jigsaw/piece/chunk_object.h"

namespace hueloom {
namespace {

bool IsComplete(const std::vector<Ref<ChunkObject>>& group) {
  return std::ranges::all_of(group, [](const ChunkObject* chunk) { return chunk && chunk->IsCompleted(); });
}

bool Holds(const std::vector<Ref<ChunkObject>>& group, const ChunkObject& chunk) {
  return std::ranges::count(group, &chunk, &Ref<ChunkObject>::get) > 0;
}

}  // namespace

void GlowGroups::SetupGlowChunks(const PJigsawController& board) {
  const ParamInfo& params = *board.paramInfo;
  if (params.glowGroupDatas.empty()) return;
  PJigsawGlowOutlineCamera& camera = *PJigsawCamera::Instance()->glowOutlineCamera;
  camera.Enable();
  camera.iterations = params.glowIterations;
  camera.SetGlobalColor(params.glowGlobalColor);
  camera.intensity = params.glowIntensity;
  camera.exposure = params.glowExposure;

  // One outline of any group is enough for Prepare. It stays null when no id names a piece, and
  // nothing is prepared then.
  const ChunkOutline* anyOutline = nullptr;
  for (const ChunkGlowGroupData& data : params.glowGroupDatas) {
    Group& group = m_groups.emplace_back();
    std::vector<ChunkOutline*> outlines;
    for (const int chunkID : data.chunkIDs) {
      ChunkObject* chunk = group.emplace_back(board.FindChunk(chunkID));
      if (!chunk) continue;
      chunk->BuildOutline();
      outlines.push_back(chunk->outlineObj);
      anyOutline = chunk->outlineObj;
    }
    // A common sweep takes at least two outlines; a lone one is left as BuildOutline made it.
    if (outlines.size() < 2) continue;
    if (const auto sweep =
            ChunkOutline::CalcGroupOutlineAnimParams(outlines, board.transform()->worldToLocal())) {
      for (ChunkOutline* outline : outlines) outline->SetAnimParams(*sweep, true);
    }
  }
  // While the loading screen shows, so that the first glow does not stall its frame.
  if (anyOutline) camera.Prepare(*anyOutline);
}

bool GlowGroups::CheckShowChunkGlowOutline(const ChunkObject& chunk) const {
  bool lit = false;
  for (const Group& group : m_groups) {
    // No early return after a hit: a piece may belong to several groups, and each complete one has
    // to light.
    if (!Holds(group, chunk) || !IsComplete(group)) continue;
    for (ChunkObject* member : group) member->ShowOutline();
    lit = true;
  }
  return lit;
}

bool GlowGroups::CheckHaveFinishedAllGlowGroup() const {
  return !m_groups.empty() && std::ranges::all_of(m_groups, IsComplete);
}

bool GlowGroups::IsPartOfGlowGroup(const ChunkObject& chunk) const {
  return std::ranges::any_of(m_groups, [&](const Group& group) { return Holds(group, chunk); });
}

bool GlowGroups::CheckHaveFinishedChunkNotGlow(const std::vector<Ref<ChunkObject>>& chunks) const {
  return std::ranges::any_of(chunks, [this](const ChunkObject* chunk) {
    return chunk->IsCompleted() && !IsPartOfGlowGroup(*chunk);
  });
}

}  // namespace hueloom
