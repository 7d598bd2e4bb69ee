#pragma once

#include <memory>

#include "engine/codec/image.h"
#include "jigsaw/data/chunk_creator_from_config.h"

namespace hueloom::test {

// The smallest puzzle that builds from its description and picture files: two pieces of one triangle on top
// and one on the side. Change any part of it before Creator.
struct ConfigPuzzle {
  ConfigPuzzle() {
    const ChunkData chunk{.chunkId = 7,
                          .number = 3,
                          .vertices_top = "0,0,0, 0,1,0, 1,0,0",
                          .triangles_top = "0,1,2",
                          .uvs_top = "0,0, 0,1, 1,0",
                          .vertices_side = "0,0,0, 1,0,0, 0,0,1",
                          .triangles_side = "0,1,2",
                          .colors_side = "1,2,3,4, 0,0,0,0, 0,0,0,0",
                          .chunkTransform = ChunkTransformData{.chunkLocalPosition = {1, 2, 0}}};
    meta.chunkDatas = {chunk, chunk};
    last().chunkId = 5;
  }

  ChunkData& last() { return meta.chunkDatas->back(); }

  std::shared_ptr<ChunkCreator_FromConfig> Creator() const {
    return std::make_shared<ChunkCreator_FromConfig>(JigsawDataParser::ToJigsawDataBytes({meta, background}),
                                                     JigsawDataParser::ToJigsawImageDataBytes({picture}));
  }

  JigsawMetaData meta{.sideTopColor = "FF0000", .sideBottomColor = "0000FF"};
  Bytes background = EncodePng(Bitmap(8, 8));
  Bytes picture = EncodePng(Bitmap(4, 4));
};

}  // namespace hueloom::test
