/*
 * Draws a moving list's content into a ring of pixel rows and gives the canvas one quad that shows
 * it. Place runs while the canvas gathers: it settles the clip and the scroll offset in whole
 * pixels, shapes the ring and returns the quad's item. Update then gathers the content's tree
 * itself, digests what each strip of rows would show, and has the ring redraw the strips whose
 * digest it does not hold. The two share m_contentToPixels, m_clip and m_shown, which count only
 * while m_placed is set.
 */
#include "engine/ui/scroll_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/digest.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace hueloom {

// Shows the ring: a quad over whole pixels of the screen, each taking the one texel of the ring under it.
class LayerView final : public Graphic {
 public:
  void Show(RenderTexture* texture, const Rect& area, const Rect& uv) {
    m_texture = texture;
    m_area = area;
    m_uv = uv;
  }
  Texture* mainTexture() const override { return m_texture; }

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override {
    m_shownArea = m_area;
    m_shownUv = m_uv;
    mesh.AddQuad(m_area, Color32::From(color()), m_uv);
  }
  // Compares with what the mesh was last built from, so a frame that shows the same rows in the
  // same place keeps its mesh.
  bool IsMeshOutdated() const override { return m_shownArea != m_area || m_shownUv != m_uv; }

 private:
  Ref<RenderTexture> m_texture;
  Rect m_area;
  Rect m_uv;
  Rect m_shownArea;
  Rect m_shownUv;
};

namespace {

// Every edge may colour a pixel past its triangle's box: by rounding, and by a skirt.
constexpr int kRowPadding = 3;

// All that a graphic's pixels depend on, as gathered.
std::uint64_t ItemDigest(const CanvasItem& item) {
  Graphic& graphic = *item.graphic;
  const VertexHelper& mesh = graphic.mesh();
  Digest digest;
  digest.AddBytes(mesh.vertices.data(), mesh.vertices.size() * sizeof(Vertex));
  digest.AddBytes(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
  const UiScope& scope = item.scope;
  digest.Add(scope.toCanvas);
  digest.Add(scope.alpha);
  digest.Add(scope.sortingOrder);
  // An item without a clip digests as a rectangle of negative size, which keeps it apart from one
  // with an empty clip at the origin.
  const Rect clip = scope.clip.value_or(Rect{0, 0, -1, -1});
  digest.Add(clip);
  if (const RectMask2D* mask = scope.roundedMask.get()) {
    digest.Add(mask->canvasRect());
    digest.Add(mask->canvasRadius());
  }
  digest.Add(reinterpret_cast<std::uintptr_t>(graphic.material()));
  digest.Add(graphic.shading());
  Texture* const texture = graphic.mainTexture();
  digest.Add(reinterpret_cast<std::uintptr_t>(texture));
  // The address alone would miss new contents in the same texture.
  if (texture) digest.Add(texture->revision());
  return digest.value();
}

// Plain division rounds towards zero, which would put rows on both sides of 0 into one strip. This
// rounds down, for a positive `by`: -5 by 4 gives -1 at first, and as -4 > -5 the answer is -2.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
  const std::int64_t quotient = value / by;
  return quotient * by > value ? quotient - 1 : quotient;
}

}  // namespace

ScrollLayer::ScrollLayer(Color background) : m_background(background) {}

ScrollLayer::~ScrollLayer() {
  if (m_view) Destroy(m_view->sceneObject());
  Destroy(m_copy);
}

bool ScrollLayer::SetMoving(bool moving, SceneObject* content) {
  m_content = content;
  if (m_moving == moving) return false;
  m_moving = moving;
  // Without a place, Update draws nothing until the next Place succeeds.
  if (!moving) {
    m_ring.Release();
    m_placed = false;
  }
  return true;
}

// Leaves out the scroll offset along y, so a graphic keeps its rows while the list scrolls and the
// digests of its strips go on matching.
Mat4 ScrollLayer::ContentToRows() const {
  Mat4 toRows = m_contentToPixels;
  toRows[3].x -= static_cast<float>(m_clip.x0);
  toRows[3].y = 0;
  toRows[0].z = toRows[1].z = toRows[2].z = toRows[3].z = 0;
  return toRows;
}

std::optional<CanvasItem> ScrollLayer::Place(const UiScope& scope, const Mat4& canvasToPixels) {
  // Cleared first, so that each early return below leaves Update with nothing to do.
  m_placed = false;
  const Mat4 toPixels = canvasToPixels * scope.toCanvas;
  const bool upright = toPixels[0].y == 0 && toPixels[1].x == 0;
  // The ring is copied to the screen as it is: it can neither be faded nor have its corners rounded.
  if (!m_moving || !scope.clip || !upright || scope.alpha < 1 || scope.roundedMask) return std::nullopt;
  const auto toPixel = [&](Vec2 point) { return glm::round(Vec2(canvasToPixels * Vec4(point, 0, 1))); };
  const Vec2i low(glm::min(toPixel(scope.clip->min()), toPixel(scope.clip->max())));
  const Vec2i high(glm::max(toPixel(scope.clip->min()), toPixel(scope.clip->max())));
  const PixelRect clip{low.x, low.y, high.x, high.y};
  if (clip.isEmpty()) return std::nullopt;

  m_ring.Shape(clip.width(), clip.height(), m_background);
  if (!m_view) {
    SceneObject* const object = RectTransform::Create("[ScrollLayer]")->sceneObject();
    object->SetActive(false);
    m_view = object->AddComponent<LayerView>();
    m_view->SetRaycastTarget(false);
    // Each pixel takes the texel under it as it is, with no blending: the ring is opaque.
    if (!m_copy) {
      m_copy = Material::Create("Engine/Copy");
      m_copy->SetCopiesRows(true);
    }
    m_view->SetMaterial(m_copy);
  }
  m_sortingOrder = scope.sortingOrder;
  m_contentToPixels = toPixels;
  m_clip = clip;
  // The fraction of a pixel is dropped: an offset of 100.4 shows at 100, which keeps texels and
  // pixels aligned.
  m_shown = std::llround(toPixels[3].y);
  m_placed = true;

  // The quad in the canvas's space, over the clip's whole pixels.
  const Mat4 toCanvas = glm::inverse(canvasToPixels);
  const Vec2 from(toCanvas * Vec4(Vec2(low), 0, 1));
  const Vec2 to(toCanvas * Vec4(Vec2(high), 0, 1));
  const auto height = static_cast<float>(m_ring.height());
  // Wraps the clip's first row into the ring. With y0 at 50, m_shown at 120 and a ring of 512
  // rows, firstRow is -70, FloorDiv gives -1 and ringRow is 442, so the uv starts at 70 / 512 and
  // runs downwards.
  const std::int64_t firstRow = clip.y0 - m_shown;
  const auto ringRow = static_cast<float>(firstRow - FloorDiv(firstRow, m_ring.height()) * m_ring.height());
  // The ring is held upside down: the clip's bottom row shows the texel row just below `ringRow` from the
  // top.
  const Rect uv{0, (height - ringRow) / height, 1, -static_cast<float>(clip.height()) / height};
  m_view->Show(m_ring.texture(), Rect::FromMinMax(glm::min(from, to), glm::max(from, to)), uv);

  CanvasItem item{m_view, scope};
  // The quad is already in the canvas's space; the list's own transform would move it a second
  // time.
  item.scope.toCanvas = Mat4(1);
  return item;
}

void ScrollLayer::Update() {
  if (!m_placed || !m_content || !m_ring.texture()) return;
  std::vector<CanvasItem> items;
  // A fresh scope leaves out the list's clip, since strips reach past its edges and those rows may
  // show in a later frame.
  UiScope scope;
  scope.sortingOrder = m_sortingOrder;
  Canvas::GatherTree(m_content.get(), scope, items);
  std::ranges::stable_sort(items, {}, [](const CanvasItem& item) { return item.scope.sortingOrder; });

  const Mat4 toRows = ContentToRows();
  // A change of scale, of sideways position or of the ring's width alters every strip's digest, so
  // all those in view are drawn again.
  Digest placement;
  placement.Add(toRows);
  placement.Add(m_ring.width());

  // Each graphic's rows, and what it draws.
  struct Span {
    std::int64_t low;
    std::int64_t high;
    std::uint64_t digest;
  };
  std::vector<Span> spans;
  for (const CanvasItem& item : items) {
    if (!item.graphic) continue;
    Rect bounds = TransformRect(item.scope.toCanvas, item.graphic->meshBounds());
    if (item.scope.clip) bounds = bounds.Intersection(*item.scope.clip);
    if (bounds.isEmpty()) continue;
    const float a = (toRows * Vec4(bounds.min(), 0, 1)).y;
    const float b = (toRows * Vec4(bounds.max(), 0, 1)).y;
    // Bounds from row 10.2 to 19.5 become 7 to 23 with the padding.
    spans.push_back({static_cast<std::int64_t>(std::floor(std::min(a, b))) - kRowPadding,
                     static_cast<std::int64_t>(std::ceil(std::max(a, b))) + kRowPadding, ItemDigest(item)});
  }

  const std::int64_t first = FloorDiv(m_clip.y0 - m_shown, RowRing::kStrip);
  // y1 is exclusive: without the - 1, a clip that ends on a strip's boundary would ask for one
  // strip too many.
  const std::int64_t last = FloorDiv(m_clip.y1 - 1 - m_shown, RowRing::kStrip);
  std::vector<std::int64_t> due;
  std::vector<std::uint64_t> digests;
  for (std::int64_t strip = first; strip <= last; ++strip) {
    const std::int64_t top = strip * RowRing::kStrip;
    Digest digest;
    digest.Add(placement.value());
    for (const Span& span : spans) {
      // Digests are added in drawing order, so a graphic that enters, leaves or changes its turn
      // within a strip makes that strip due.
      if (span.low < top + RowRing::kStrip && span.high > top) digest.Add(span.digest);
    }
    if (m_ring.Holds(strip, digest.value())) continue;
    due.push_back(strip);
    digests.push_back(digest.value());
  }
  if (due.empty()) return;

  m_batch.Build(items, std::nullopt);
  DrawList draws;
  m_batch.SubmitInPixels(toRows, draws);
  m_ring.Draw(due, digests, draws);
}

}  // namespace hueloom
