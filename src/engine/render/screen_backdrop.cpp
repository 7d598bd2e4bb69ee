#include "engine/render/screen_backdrop.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/device.h"

namespace hueloom {
namespace {

// The image pays for itself once the draws that it spares a frame outweigh copying the frame's clip from
// it: by the layers of pixels that they cover there, or by the work they give the vertex stage.
constexpr double kLayersWorthCopying = 2;
constexpr size_t kIndicesWorthCopying = 12000;
// Frames that more of the bottom has to stay as it is before a frame is drawn whole to take an image
// that holds it: one when there is none, more when there is one to grow, so that a bottom whose changes
// come and go does not have frames drawn whole often.
constexpr int kFramesToStart = 1;
constexpr int kFramesToGrow = 30;
// Frames that the image is kept while it serves none, as during a zoom.
constexpr int kIdleFramesKept = 120;

// A frame is seen as one list of entries: each view's key, then each of its draws' fingerprint.
struct State {
  Ref<RenderTexture> image;
  std::vector<uint64_t> last;  // The entries of the last frame planned.
  size_t covered = 0;          // How many of the first entries the image holds; none if it holds nothing.
  uint64_t key = 0;            // Their digest.
  size_t steady = SIZE_MAX;    // The fewest first entries that stayed as they were, frame to frame,
  int steadyFrames = 0;        // over this many frames.
  size_t lastUnchanged = SIZE_MAX;  // The first entries that the last frame planned kept from the one before.
  int idleFrames = 0;
};
State g_state;

std::vector<uint64_t> Entries(std::span<const CameraView> views) {
  std::vector<uint64_t> entries;
  for (const CameraView& view : views) {
    entries.push_back(view.ViewKey());
    entries.insert(entries.end(), view.drawDigests().begin(), view.drawDigests().end());
  }
  return entries;
}

uint64_t DigestOf(std::span<const uint64_t> entries) {
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(entries.data()), entries.size_bytes()));
}

// Calls `visit(view, first, draws)` for each view that the first `count` entries reach into, with its
// first entry and how many of its draws they hold.
template <class Visit>
void ForEachView(std::span<const CameraView> views, size_t count, Visit visit) {
  size_t entry = 0;
  for (const CameraView& view : views) {
    if (entry >= count) break;
    visit(view, entry, std::min<size_t>(view.drawCount(), count - entry - 1));
    entry += 1 + view.drawCount();
  }
}

// The most of the first `unchanged` entries that the image can hold: what they leave on the screen has
// to depend on their own draws alone.
size_t Coverable(std::span<const CameraView> views, size_t unchanged) {
  size_t entry = 0;
  for (const CameraView& view : views) {
    if (entry >= unchanged || view.isFiltered()) return entry;
    ++entry;
    for (size_t draw = 0; draw < static_cast<size_t>(view.drawCount()); ++draw, ++entry) {
      if (entry >= unchanged || view.UsesDepthOrStencil(draw)) return entry;
    }
  }
  return entry;
}

// Whether the draws among entries [from, to) reach into `clip`, and at least `layers` times over it or
// with enough triangles.
bool Outweighs(std::span<const CameraView> views, size_t from, size_t to, const PixelRect& clip,
               double layers) {
  int64_t pixels = 0;
  size_t indices = 0;
  ForEachView(views, to, [&](const CameraView& view, size_t first, size_t draws) {
    for (size_t draw = from > first + 1 ? from - first - 1 : 0; draw < draws; ++draw) {
      const PixelRect reach = view.drawBounds()[draw].Intersection(clip);
      if (reach.isEmpty()) continue;
      pixels += reach.area();
      indices += view.IndexCount(draw);
    }
  });
  return pixels > 0 && (indices >= kIndicesWorthCopying || pixels >= layers * clip.area());
}

// The most first entries that a draw copying rows over the whole of `damage` hides there: those before the
// last such draw, provided that none of them is filtered or uses depth or stencil, which would leave the
// draws above it something of theirs. None if no copy covers it.
size_t HiddenByCopy(std::span<const CameraView> views, const PixelRect& damage) {
  size_t hidden = 0;
  size_t entry = 0;
  for (const CameraView& view : views) {
    if (view.isFiltered()) return hidden;
    ++entry;
    for (size_t draw = 0; draw < static_cast<size_t>(view.drawCount()); ++draw, ++entry) {
      const PixelRect copied = view.RowsCopiedOver(draw);
      if (!copied.isEmpty() && copied.Intersection(damage) == damage) hidden = entry;
      if (view.UsesDepthOrStencil(draw)) return hidden;
    }
  }
  return hidden;
}

void Forget() {
  g_state.covered = 0;
  g_state.steady = SIZE_MAX;
  g_state.steadyFrames = 0;
}

}  // namespace

ScreenBackdrop::ScreenBackdrop(std::span<const CameraView> views, const PixelRect& damage) : m_views(views) {
  State& state = g_state;
  std::vector<uint64_t> entries = Entries(views);
  const size_t unchanged = std::ranges::mismatch(entries, state.last).in1 - entries.begin();
  const Vec2 size(Screen::size());
  const bool current = state.covered > 0 && state.image && state.image->size() == size &&
                       state.covered <= entries.size() &&
                       DigestOf(std::span(entries).first(state.covered)) == state.key;
  if (!current) Forget();
  // With no image, a bottom has to stay as it is over two frames: one that changed in the frame before, as a
  // clock does, is not at rest, and an image that held it would be taken anew at each of its changes.
  state.steady = std::min({state.steady, unchanged, state.covered ? SIZE_MAX : state.lastUnchanged});
  state.lastUnchanged = unchanged;
  if (++state.steadyFrames >= (state.covered ? kFramesToGrow : kFramesToStart)) {
    const size_t more = Coverable(views, state.steady);
    if (more > state.covered && Outweighs(views, 0, more, damage, kLayersWorthCopying) &&
        Outweighs(views, state.covered, more, damage, 0)) {
      m_taking = more;
      state.covered = more;
      state.key = DigestOf(std::span(entries).first(more));
      state.steady = SIZE_MAX;
      state.steadyFrames = 0;
    }
  }
  state.last = std::move(entries);
  if (m_taking) return;
  if (state.covered && Outweighs(views, 0, state.covered, damage, kLayersWorthCopying)) {
    m_using = state.covered;
    state.idleFrames = 0;
  } else if (state.image && ++state.idleFrames >= kIdleFramesKept) {
    Destroy(std::exchange(state.image, nullptr).get());
    Forget();
  }
  // A list that moves copies its rows over all that changed, as a fling does in each frame: neither the
  // clear, nor the image, nor any draw beneath it would leave a pixel of theirs there.
  if (!damage.isEmpty()) {
    const size_t hidden = HiddenByCopy(views, damage);
    if (hidden > m_using) m_hidden = hidden;
  }
}

void ScreenBackdrop::Draw(bool cleared, const std::optional<PixelRect>& clip) const {
  if (m_hidden && !m_taking) return DrawTop(m_hidden, clip);
  if (!cleared && !m_using) Device::Clear(nullptr, Color::Black(), false);
  if (m_taking) {
    State& state = g_state;
    const Vec2i size = Screen::size();
    if (!state.image || state.image->size() != Vec2(size)) {
      Destroy(state.image.get());
      state.image = RenderTexture::CreateLikeScreen(size.x, size.y);
    }
    ForEachView(m_views, m_taking,
                [](const CameraView& view, size_t, size_t draws) { view.DrawBottom(draws); });
    Device::CopyScreen(state.image);
    return DrawTop(m_taking, clip);
  }
  if (m_using) {
    const Vec2i size = Screen::size();
    Device::PutOnScreen(g_state.image, clip.value_or(PixelRect{0, 0, size.x, size.y}));
    return DrawTop(m_using, clip);
  }
  for (const CameraView& view : m_views) view.Draw(clip);
}

// What lies over the first `covered` entries.
void ScreenBackdrop::DrawTop(size_t covered, const std::optional<PixelRect>& clip) const {
  size_t entry = 0;
  for (const CameraView& view : m_views) {
    if (entry < covered) {
      view.DrawTop(std::min<size_t>(view.drawCount(), covered - entry - 1), clip);
    } else {
      view.Draw(clip);
    }
    entry += 1 + view.drawCount();
  }
}

}  // namespace hueloom
