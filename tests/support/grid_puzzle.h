#pragma once

#include "formats/jigsaw_data_parser.h"

namespace hueloom::test {

// A made-up puzzle of equal cells, numbered from 1 by rows from the top left. A piece's id is 100 more than
// its number. Change the fields to make a variant or a fault.
struct GridPuzzle {
  // With more than one step to an edge, the inner edges are wavy.
  GridPuzzle(int columns, int rows, int stepsPerEdge = 1, int imageSize = 64);

  static constexpr int Id(int number) { return 100 + number; }
  // The flat colour that the picture has in that cell.
  static Color32 ColorOf(int number);

  JigsawMetaData& description() { return *data.metaData; }
  void AddGlowGroup(std::vector<int> chunkIDs);
  Bytes DataFile() const { return JigsawDataParser::ToJigsawDataBytes(data); }
  Bytes ImageFile() const { return JigsawDataParser::ToJigsawImageDataBytes(image); }

  JigsawData data;
  JigsawImageData image;
};

}  // namespace hueloom::test
