#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace hueloom {

class ChunkAreaMaskRenderer;
class ChunkObject;

// The slots that a guide points at. The mask camera runs while there are any.
class GuideMasks {
 public:
  void Add(const ChunkObject& chunk, const Template& maskTemplate, SceneObject* holder);
  void Remove(int chunkID);
  void RemoveAll();

 private:
  std::vector<Ref<ChunkAreaMaskRenderer>> m_ChunkAreaMaskList;
};

}  // namespace hueloom
