#pragma once

#include "engine/render/material.h"

namespace hueloom {

// The materials that all pieces share. The board makes them when it wakes.
struct PJigsawMaterialSet {
  static inline Ref<Material> chunkTopMat;
  static inline Ref<Material> chunkSideMat;
  static inline Ref<Material> chunkTopMat_PickUp;
  static inline Ref<Material> chunkSideMat_PickUp;

  static void Dispose() {
    for (Material* material : {chunkTopMat, chunkSideMat, chunkTopMat_PickUp, chunkSideMat_PickUp}) {
      Destroy(material);
    }
  }
};

}  // namespace hueloom
