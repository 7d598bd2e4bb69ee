/*
 * Keeps strips of a tall picture in a texture used as a ring, drawing a strip again only when a
 * caller asks for it. Shape sets the size and has to come first, since Draw does nothing without a
 * texture. Holds then tells which strips are still good, and Draw renders the others and records
 * their digests in the slots that Holds reads. Release empties those slots along with the texture,
 * so nothing counts as held afterwards.
 */
#include "engine/render/row_ring.h"

#include "engine/render/device.h"

namespace hueloom {
namespace {

// Rounds down where plain division rounds towards zero, for strips above row 0: -1 by 9 gives -1,
// not 0. `by` has to be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
  const std::int64_t quotient = value / by;
  return quotient * by > value ? quotient - 1 : quotient;
}

std::int64_t g_stripsDrawn = 0;

}  // namespace

std::int64_t RowRing::stripsDrawn() {
  return g_stripsDrawn;
}

RowRing::~RowRing() {
  Release();
  Destroy(m_backdrop);
  Destroy(m_plain);
}

void RowRing::Shape(int width, int rows, Color background) {
  const int strips = (rows + kStrip - 1) / kStrip + 2;
  const int height = strips * kStrip;
  // The rounded height is compared, not `rows`: 97 to 112 rows all give 9 strips, 144 high, and
  // keep what is drawn.
  if (m_texture && width == m_width && height == m_height && background == m_background) return;
  Release();
  m_width = width;
  m_height = height;
  m_background = background;
  m_slots.assign(static_cast<size_t>(strips), {});
  m_texture = RenderTexture::CreateLikeScreen(width, height);
  m_texture->SetFilterMode(FilterMode::Point);
  m_texture->SetWrapMode(WrapMode::Repeat);

  if (!m_plain) m_plain = Material::Create("UI/Opaque");
  if (!m_backdrop) m_backdrop = Mesh::Create();
  const Color32 color = Color32::From(background);
  const auto corner = [color](float x, float y) { return Vertex{.position = Vec3(x, y, 0), .color = color}; };
  const std::vector<Vertex> vertices = {corner(0, 0), corner(0, static_cast<float>(height)),
                                        corner(static_cast<float>(width), static_cast<float>(height)),
                                        corner(static_cast<float>(width), 0)};
  const std::vector<std::uint32_t> indices = {0, 1, 2, 2, 3, 0};
  m_backdrop->Set(vertices, indices);
}

void RowRing::Release() {
  Destroy(m_texture);
  m_texture = nullptr;
  m_slots.assign(m_slots.size(), {});
}

size_t RowRing::SlotOf(std::int64_t strip) const {
  const auto count = static_cast<std::int64_t>(m_slots.size());
  // With 9 slots, strip 10 goes to slot 1 and strip -1 to slot 8.
  return static_cast<size_t>(strip - FloorDiv(strip, count) * count);
}

Rect RowRing::Upended(const Rect& rows) const {
  return {rows.x, static_cast<float>(m_height) - rows.y - rows.height, rows.width, rows.height};
}

bool RowRing::Holds(std::int64_t strip, std::uint64_t digest) const {
  if (m_slots.empty()) return false;
  const Slot& slot = m_slots[SlotOf(strip)];
  return slot.drawn && slot.strip == strip && slot.digest == digest;
}

void RowRing::Draw(std::span<const std::int64_t> strips, std::span<const std::uint64_t> digests,
                   std::span<const DrawCall> draws) {
  if (!m_texture || strips.empty()) return;
  g_stripsDrawn += static_cast<std::int64_t>(strips.size());
  DrawList placed;
  for (size_t i = 0; i < strips.size();) {
    // Strips that follow each other in the same turn of the ring are drawn as one band, which lies a whole
    // number of heights down from their rows.
    const std::int64_t top = strips[i] * kStrip;
    // In a ring 144 high, strip 10 starts at row 160, so the shift is 144 and the band starts at
    // row 16. Strips 8 and 9 are never joined, as the ring ends between them.
    const std::int64_t shift = FloorDiv(top, m_height) * m_height;
    size_t end = i + 1;
    while (end < strips.size() && strips[end] == strips[end - 1] + 1 &&
           (strips[end] + 1) * kStrip <= shift + m_height) {
      ++end;
    }
    const Rect band{0, static_cast<float>(top - shift), static_cast<float>(m_width),
                    static_cast<float>((end - i) * kStrip)};
    // Goes before the band's draws to cover the rows of the strips that lay there. It is already
    // in ring rows, so it takes no shift.
    placed.push_back(DrawCall{.mesh = m_backdrop, .material = m_plain, .scissor = Upended(band)});
    const Mat4 down = glm::translate(Mat4(1), Vec3(0, -static_cast<float>(shift), 0));
    // A copy, since each band shifts and clips the same draws anew.
    for (DrawCall draw : draws) {
      Rect scissor = band;
      if (draw.scissor) {
        scissor = Rect{draw.scissor->x, draw.scissor->y - static_cast<float>(shift), draw.scissor->width,
                       draw.scissor->height}
                      .Intersection(band);
      }
      if (scissor.isEmpty()) continue;
      draw.scissor = Upended(scissor);
      draw.localToWorld = down * draw.localToWorld;
      placed.push_back(draw);
    }
    // Also moves `i` on to the next band.
    for (; i < end; ++i) m_slots[SlotOf(strips[i])] = {strips[i], digests[i], true};
  }
  // Upside down, as the screen's copies are kept (DriverNeeds::screenLayoutForCopies).
  const Mat4 toClip =
      glm::translate(Mat4(1), Vec3(-1, 1, 0)) *
      glm::scale(Mat4(1), Vec3(2.0f / static_cast<float>(m_width), -2.0f / static_cast<float>(m_height), 1));
  // Row 0 lands at clip y 1 and row `m_height` at -1.
  Device::Draw(m_texture, toClip, placed);
}

}  // namespace hueloom
