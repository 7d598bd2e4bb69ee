#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"
#include "jigsaw/data/chunk_object_data.h"

// A piece's meshes hold the file's vertices and triangles, followed by a rim: one quad without area along
// each open edge, which the board's shaders widen to a pixel or so and fade. That is what smooths the edges
// at every zoom. On a rim vertex `normal` points outwards, `extra.z` is -1 on the inner side and 1 on the
// outer, and `extra.w` is 1. On every vertex of the top, `extra.xy` leads into the piece in texture space.
namespace hueloom {

// A rim quad's indices begin with the two ends of its edge.
inline constexpr size_t kIndicesPerRimEdge = 6;

void BuildTopMesh(const ChunkObjectData& data, Mesh& mesh);
// Its rim runs along the foot of the slab.
void BuildSideMesh(const ChunkObjectData& data, Mesh& mesh);

}  // namespace hueloom
