/*
 * Keeps the window's size, density and insets in globals, and raises onResized after a new size or
 * any call that sets the insets.
 */
#include "engine/input/screen.h"

#include <utility>

namespace hueloom {
namespace {

Vec2i g_size{648, 1152};
float g_dpi = 160;
float g_topInset = 0;
float g_bottomInset = 0;

}  // namespace

Vec2i Screen::size() {
  return g_size;
}
float Screen::dpi() {
  return g_dpi;
}

Rect Screen::safeArea() {
  const Vec2 size = g_size;
  // On 648 x 1152 with insets of 72 above and 30 below, this is y 30 and height 1050.
  return {0, g_bottomInset, size.x, size.y - g_topInset - g_bottomInset};
}

void Screen::SetSize(Vec2i size) {
  if (std::exchange(g_size, size) == size) return;
  onResized.Raise();
}

void Screen::SetDpi(float dpi) {
  g_dpi = dpi;
}

void Screen::SetSafeInsets(float top, float bottom) {
  g_topInset = top;
  g_bottomInset = bottom;
  onResized.Raise();
}

}  // namespace hueloom
