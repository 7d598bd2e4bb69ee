/*
 * Splits the board's pieces into remaining and finished, and derives counts and progress from the
 * two lists. A placement moves an entry from one to the other, so the total stays the same.
 */
#include "jigsaw/board/pjigsaw_runtime_data.h"

#include <algorithm>

#include "jigsaw/piece/chunk_object.h"

namespace hueloom {
namespace {

RuntimeChunkInfo InfoOf(const ChunkObject& chunk) {
  return {chunk.Data().chunkId, chunk.Data().number};
}

}  // namespace

void PJigsawRuntimeData::InitData(const std::vector<Ref<ChunkObject>>& allChunks) {
  for (const ChunkObject* chunk : allChunks) {
    // Completed pieces are only skipped here; they reach the finished list through AddFinishChunk,
    // which leaves the changed flag alone.
    if (!chunk->IsCompleted()) m_RemainChunks.push_back(InfoOf(*chunk));
  }
  std::ranges::stable_sort(m_RemainChunks, {}, &RuntimeChunkInfo::number);
  m_IsPlayProgressChanged = false;
}

void PJigsawRuntimeData::AddFinishChunk(const ChunkObject& chunk) {
  m_FinishedChunks.push_back(InfoOf(chunk));
}

void PJigsawRuntimeData::OnCompleteChunk(const ChunkObject& chunk) {
  std::erase(m_RemainChunks, InfoOf(chunk));
  AddFinishChunk(chunk);
  m_IsPlayProgressChanged = true;
}

bool PJigsawRuntimeData::IsChunkFinish(int chunkID) const {
  return std::ranges::count(m_FinishedChunks, chunkID, &RuntimeChunkInfo::chunkID) > 0;
}

float PJigsawRuntimeData::CalcJigsawProgress() const {
  if (TotalChunksCount() == 0) return 0;
  // With 3 finished and 9 remaining this gives 3 / 12 = 0.25.
  return static_cast<float>(m_FinishedChunks.size()) / static_cast<float>(TotalChunksCount());
}

}  // namespace hueloom
