#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace hueloom {

class ChunkObject;

struct RuntimeChunkInfo {
  int chunkID = 0;
  int number = 0;

  bool operator==(const RuntimeChunkInfo&) const = default;
};

// The progress of the open board. The lists are live: they change with each placement.
class IPJigsawRuntimeData {
 public:
  virtual ~IPJigsawRuntimeData() = default;

  // By ascending number.
  virtual const std::vector<RuntimeChunkInfo>& RemainChunks() const = 0;
  // Restored pieces by ascending number, then in the order of placement.
  virtual const std::vector<RuntimeChunkInfo>& FinishedChunks() const = 0;
  virtual int RemainChunksCount() const = 0;
  virtual int TotalChunksCount() const = 0;
  // Whether a piece was placed since the board opened.
  virtual bool IsPlayProgressChanged() const = 0;
  // From 0 to 1; 0 for a board without pieces.
  virtual float CalcJigsawProgress() const = 0;
};

class PJigsawRuntimeData final : public IPJigsawRuntimeData {
 public:
  // The pieces that are not placed become the remaining ones.
  void InitData(const std::vector<Ref<ChunkObject>>& allChunks);
  void AddFinishChunk(const ChunkObject& chunk);
  void OnCompleteChunk(const ChunkObject& chunk);
  bool IsChunkFinish(int chunkID) const;

  const std::vector<RuntimeChunkInfo>& RemainChunks() const override { return m_RemainChunks; }
  const std::vector<RuntimeChunkInfo>& FinishedChunks() const override { return m_FinishedChunks; }
  int RemainChunksCount() const override { return static_cast<int>(m_RemainChunks.size()); }
  int TotalChunksCount() const override {
    return RemainChunksCount() + static_cast<int>(m_FinishedChunks.size());
  }
  bool IsPlayProgressChanged() const override { return m_IsPlayProgressChanged; }
  float CalcJigsawProgress() const override;

 private:
  std::vector<RuntimeChunkInfo> m_RemainChunks;
  std::vector<RuntimeChunkInfo> m_FinishedChunks;
  bool m_IsPlayProgressChanged = false;
};

}  // namespace hueloom
