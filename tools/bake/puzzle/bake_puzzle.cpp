/*
 * Turns one square SVG into the files of a puzzle, all held in memory. The picture is cut once,
 * and that cut feeds both the description and the line drawings, so that pieces and lines agree.
 * The colour images are rendered straight from the SVG instead. The caller gets the file set
 * together with the counts of pieces and drawn regions, and does the writing.
 */
#include "bake/puzzle/bake_puzzle.h"

#include <map>

#include "bake/bake_error.h"
#include "bake/cutter/cutter.h"
#include "bake/puzzle/description.h"
#include "engine/storage/files.h"
#include "formats/jigsaw_data_parser.h"

namespace hueloom::bake {
namespace {

constexpr int kBoardPixels = 2048;
constexpr int kLargeThumbnailPixels = 1024;
constexpr int kSmallThumbnailPixels = 512;

// Cuts that follow the drawing, and those that only divide a plain area; widths in the cutter's plane.
struct LineStyle {
  Rgb drawnColor;
  Rgb plainColor;
  double drawnWidth;
  double plainWidth;
};
constexpr LineStyle kBoardLines{Rgb::FromHex(0xB0A399), Rgb::FromHex(0xB0A399), 22, 22};
// Faint dividing cuts let the subject stand out in the gallery.
constexpr LineStyle kThumbnailLines{Rgb::FromHex(0x8F8496), Rgb::FromHex(0xE2DAD2), 40, 30};

Bytes DrawColors(const SvgDocument& picture, int pixels) {
  Canvas canvas(pixels, pixels);
  canvas.Fill(kPaper);
  picture.Render(canvas.context(), pixels, pixels);
  return EncodePng(canvas.ToBitmap());
}

// Finds the borders between pieces by looking up the reverse of each edge, which belongs to the
// neighbour. An edge without a reverse gets no line, as on the picture's rim, so neighbours must
// share the same corners along a border.
Bytes DrawCuts(const Cut& cut, int pixels, const LineStyle& style) {
  std::map<Edge, int> shapeLeftOf;
  for (const Piece& piece : cut.pieces) {
    for (const Edge& edge : EdgesOf(piece.rings)) shapeLeftOf[edge] = piece.shape;
  }

  Canvas canvas(pixels, pixels);
  cairo_t* context = canvas.context();
  canvas.Fill(kPaper);
  cairo_translate(context, 0, pixels);
  // Flips the y axis, which points up in the plane and down in Cairo. Line widths are scaled too,
  // so they grow with the image.
  cairo_scale(context, pixels / kPlaneSize, -pixels / kPlaneSize);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  // Plain cuts go first, so that drawn ones lie on top where they meet.
  for (const bool drawn : {false, true}) {
    for (const auto& [edge, shape] : shapeLeftOf) {
      const auto twin = shapeLeftOf.find(edge.Reversed());
      // A border is in the map in both directions, and comparing the two lets one through. Shapes
      // 3 and 3 make a plain cut, 3 and 5 a drawn one.
      if (twin == shapeLeftOf.end() || twin->first < edge || (twin->second != shape) != drawn) continue;
      cairo_move_to(context, edge.from.x, edge.from.y);
      cairo_line_to(context, edge.to.x, edge.to.y);
    }
    canvas.SetColor(drawn ? style.drawnColor : style.plainColor);
    cairo_set_line_width(context, drawn ? style.drawnWidth : style.plainWidth);
    cairo_stroke(context);
  }
  return EncodePng(canvas.ToBitmap());
}

}  // namespace

BakedPuzzle BakePuzzle(const std::string& svg, const std::string& id, int pieceCount) {
  if (!IsPlainFileName(id)) throw BakeError("\"" + id + "\" cannot name a file");
  const SvgDocument picture(svg);
  // Allows a deviation of 0.1 percent: 1000 by 1001 passes, 1000 by 1002 does not.
  if (std::abs(picture.width() / picture.height() - 1) > 1e-3) throw BakeError("the picture is not square");

  const Cut cut = CutPicture(ReadShapes(picture), pieceCount);
  const JigsawData puzzle{Describe(cut, kBoardPixels), DrawCuts(cut, kBoardPixels, kBoardLines)};
  FileSet files{
      {id + ".j", JigsawDataParser::ToJigsawDataBytes(puzzle)},
      {id + ".jpic", JigsawDataParser::ToJigsawImageDataBytes({DrawColors(picture, kBoardPixels)})},
      {id + "_L.png", DrawCuts(cut, kSmallThumbnailPixels, kThumbnailLines)},
      {id + "_H.png", DrawCuts(cut, kLargeThumbnailPixels, kThumbnailLines)},
      {id + "_PL.png", DrawColors(picture, kSmallThumbnailPixels)},
  };
  return {std::move(files), static_cast<int>(cut.pieces.size()), cut.drawnRegions};
}

}  // namespace hueloom::bake
