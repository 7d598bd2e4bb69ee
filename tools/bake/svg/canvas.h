#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/codec/image.h"

namespace hueloom::bake {

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;

  static constexpr Rgb FromHex(uint32_t rgb) {
    return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
  }
  // "RRGGBB"
  std::string ToHex() const;
};

// What shows wherever a picture paints nothing.
inline constexpr Rgb kPaper = Rgb::FromHex(0xFFFDF9);

// A cairo image, transparent at first, and the context that draws on it.
class Canvas {
 public:
  Canvas(int width, int height);

  cairo_t* context() const { return m_context.get(); }
  void SetColor(Rgb color);
  void Fill(Rgb color);

  Bitmap ToBitmap() const;

 private:
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_context;
};

}  // namespace hueloom::bake
