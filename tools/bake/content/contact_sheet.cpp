/*
 * Lays baked pictures out on a grid of eight columns, with a caption under each, and returns the
 * sheet as a bitmap. The images are decoded from the PNG bytes already held in memory; a picture
 * without the expected file makes at() throw.
 */
#include "bake/content/contact_sheet.h"

#include <cstring>

#include "bake/svg/canvas.h"

namespace hueloom::bake {
namespace {

constexpr int kColumns = 8;
constexpr int kTileSize = 256;
constexpr int kGap = 16;
constexpr int kCaptionHeight = 28;

// Cairo asks for the PNG in chunks. The callback takes each from the front of `png`, which is this
// function's own view, so the caller's bytes and view stay as they were.
void DrawPng(cairo_t* context, ByteView png, double x, double y) {
  const auto read = [](void* from, unsigned char* bytes, unsigned size) {
    ByteView& rest = *static_cast<ByteView*>(from);
    if (size > rest.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(bytes, rest.data(), size);
    rest = rest.subspan(size);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(read, &png);
  // Scaled by width alone: an image 512 wide is drawn at 0.5.
  const double scale = static_cast<double>(kTileSize) / cairo_image_surface_get_width(image);
  cairo_save(context);
  cairo_translate(context, x, y);
  cairo_scale(context, scale, scale);
  cairo_set_source_surface(context, image, 0, 0);
  cairo_paint(context);
  cairo_restore(context);
  cairo_surface_destroy(image);
}

}  // namespace

Bitmap DrawContactSheet(const std::vector<BakedPicture>& pictures, bool withCuts) {
  const int tilesEach = withCuts ? 2 : 1;
  // Rounds up: five pictures with cuts make 10 tiles, and (10 + 7) / 8 gives 2 rows.
  const int rows = (static_cast<int>(pictures.size()) * tilesEach + kColumns - 1) / kColumns;
  const int columnWidth = kTileSize + kGap;
  const int rowHeight = kTileSize + kCaptionHeight + kGap;
  Canvas canvas(kGap + kColumns * columnWidth, kGap + rows * rowHeight);
  cairo_t* context = canvas.context();
  canvas.Fill(Rgb::FromHex(0xFAF5EE));
  canvas.SetColor(Rgb::FromHex(0x2E2A3B));
  cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(context, 17);

  int tile = 0;
  for (const auto& [entry, files] : pictures) {
    const int x = kGap + tile % kColumns * columnWidth;
    const int y = kGap + tile / kColumns * rowHeight;
    DrawPng(context, files.at(entry.id + "_PL.png"), x, y);
    // A picture then takes two tiles. As the number of columns is even, a pair is never split
    // between rows.
    if (withCuts) DrawPng(context, files.at(entry.id + "_L.png"), x + columnWidth, y);
    cairo_move_to(context, x, y + kTileSize + kCaptionHeight - 6);
    cairo_show_text(context, (entry.title + " · " + std::to_string(entry.pieces)).c_str());
    tile += tilesEach;
  }
  return canvas.ToBitmap();
}

}  // namespace hueloom::bake
