#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

namespace hueloom {

// A texture that holds a window onto a picture much taller than itself, such as the content of a list that
// scrolls. Row y of the picture always lies at row y mod height of the texture, whatever part of the picture
// the window shows, so a row is drawn at the same place each time it is drawn, and so to the same texels.
// Rows are kept in strips of kStrip, each known by a digest of what was drawn in it. The texture is laid out
// as the screen is and held upside down, so that a quad of a material that copies rows
// (Material::copiesRows) puts its rows on the screen as memory.
// Main thread only.
class RowRing {
 public:
  static constexpr int kStrip = 16;

  RowRing() = default;
  RowRing(const RowRing&) = delete;
  RowRing& operator=(const RowRing&) = delete;
  ~RowRing();

  // Makes the ring `width` wide and tall enough for `rows` rows and a strip more at either end, each strip
  // drawn over `background`. Forgets what it holds when any of those change.
  void Shape(int width, int rows, Color background);
  // Lets the texture go; the next Shape makes it again.
  void Release();

  // How many strips all rings have drawn so far.
  static std::int64_t stripsDrawn();

  RenderTexture* texture() const { return m_texture; }
  int width() const { return m_width; }
  int height() const { return m_height; }

  // Whether the strip of picture rows from strip * kStrip on holds what `digest` names.
  bool Holds(std::int64_t strip, std::uint64_t digest) const;
  // Draws each of `strips` over the background with `draws`, which place the picture's rows at their own
  // numbers (in pixels, the y of a row), and notes it as holding its digest. Each draw's scissor, in the
  // same pixels, is kept within the strip.
  void Draw(std::span<const std::int64_t> strips, std::span<const std::uint64_t> digests,
            std::span<const DrawCall> draws);

 private:
  struct Slot {
    std::int64_t strip = 0;
    std::uint64_t digest = 0;
    bool drawn = false;
  };

  size_t SlotOf(std::int64_t strip) const;
  // Rows of the ring as the texture holds them: upside down.
  Rect Upended(const Rect& rows) const;

  Ref<RenderTexture> m_texture;
  Ref<Mesh> m_backdrop;
  Ref<Material> m_plain;
  int m_width = 0;
  int m_height = 0;
  Color m_background;
  std::vector<Slot> m_slots;
};

}  // namespace hueloom
