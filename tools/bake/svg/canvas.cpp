/*
 * Keeps a cairo image alive through its drawing context, and copies the finished pixels into a
 * bitmap with straight instead of premultiplied alpha.
 */
#include "bake/svg/canvas.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/bake_error.h"

namespace hueloom::bake {

std::string Rgb::ToHex() const {
  return fmt::format("{:02X}{:02X}{:02X}", std::lround(r * 255), std::lround(g * 255), std::lround(b * 255));
}

Canvas::Canvas(int width, int height) : m_context(nullptr, cairo_destroy) {
  // The context takes its own reference to the surface, so dropping ours leaves the image alive
  // for as long as the context. Cairo reports failure through a status and not a null pointer, so
  // the one check below covers both objects.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  m_context.reset(cairo_create(surface));
  cairo_surface_destroy(surface);
  if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) {
    throw BakeError(fmt::format("cannot make an image of {} x {}", width, height));
  }
}

void Canvas::SetColor(Rgb color) {
  cairo_set_source_rgb(context(), color.r, color.g, color.b);
}

void Canvas::Fill(Rgb color) {
  SetColor(color);
  cairo_paint(context());
}

Bitmap Canvas::ToBitmap() const {
  cairo_surface_t* surface = cairo_get_target(context());
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        cairo_image_surface_get_data(surface) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < bitmap.width; ++x) {
      const uint32_t alpha = row[x] >> 24;
      // Leaving here also keeps the division below from dividing by zero.
      if (alpha == 0) continue;
      uint8_t* pixel = bitmap.At(x, y);
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t value = row[x] >> (16 - 8 * channel) & 0xFF;
        // Undoes cairo's premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128.
        pixel[channel] = alpha == 255 ? value : (value * 255 + alpha / 2) / alpha;
      }
      pixel[3] = alpha;
    }
  }
  return bitmap;
}

}  // namespace hueloom::bake
