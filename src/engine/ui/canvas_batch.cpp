/*
 * Packs the graphics of a canvas into one mesh and as few draws as their order allows. Build culls
 * from front to back, plans which graphics share a draw, then writes the geometry draw by draw,
 * noting where each graphic's vertices and indices lie. Patch uses those notes to overwrite just
 * the changed graphics, and answers false when the plan no longer fits, after which the caller
 * must Build. Submit turns the draws into calls and keeps them until the view changes. Visible
 * entries point into the caller's items, which must stay in place between Build and Patch.
 */
#include "engine/ui/canvas_batch.h"

#include <cmath>
#include <cstring>
#include <map>
#include <numeric>

#include "engine/core/immortal.h"
#include "engine/render/camera.h"
#include "engine/text/font.h"
#include "engine/ui/rect_mask.h"

namespace hueloom {
namespace {

// In square canvas units. Smaller boxes hide too little to be worth testing everything against.
constexpr float kLeastOccluderArea = 150'000;
// How far back a graphic looks for a draw to join.
constexpr size_t kLookBack = 24;

// Shared by the batches, so a batch neither changes nor destroys these. `solid` needs no map, as
// Look asks for it with flat shading only.
struct BuiltInMaterials {
  std::map<UiShading, Ref<Material>> blended;
  Ref<Material> solid;
};

bool HasShape(UiShading shading) {
  return shading == UiShading::Shape || shading == UiShading::ShapedPicture;
}

void SetKeywords(Material& material, UiShading shading) {
  // Sets each of the three on or off, since a masked material may come back with another shading.
  material.SetKeyword("UI_SHAPE", HasShape(shading));
  material.SetKeyword("UI_PICTURE", shading == UiShading::Picture || shading == UiShading::ShapedPicture);
  material.SetKeyword("UI_GLYPHS", shading == UiShading::Glyphs);
}

Material* BuiltInMaterial(UiShading shading, bool solid) {
  auto& shared = Immortal<BuiltInMaterials>();
  Ref<Material>& material = solid ? shared.solid : shared.blended[shading];
  if (!material) {
    material = Material::Create(solid ? "UI/Opaque" : "UI/Default");
    SetKeywords(*material, shading);
  }
  return material;
}

bool Encloses(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 0.01f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// The part of the canvas that the item hides for certain.
Rect HiddenBy(const CanvasItem& item) {
  const UiScope& scope = item.scope;
  const bool upright = scope.toCanvas[0].y == 0 && scope.toCanvas[1].x == 0;
  // A turned box, see-through colour, rounded corners or a custom material could let something
  // below show.
  if (!upright || scope.alpha < 1 || scope.roundedMask || item.graphic->material()) return {};
  const Rect hidden = TransformRect(scope.toCanvas, item.graphic->opaqueRect());
  // The area is that before clipping: at a width of 1080 a height of 139 is enough, with 150,120.
  // A mesh effect may change the shape, so it rules out hiding.
  if (hidden.width * hidden.height < kLeastOccluderArea || item.graphic->GetComponent<BaseMeshEffect>())
    return {};
  return hidden.Intersection(scope.clip.value_or(hidden));
}

}  // namespace

CanvasBatch::~CanvasBatch() {
  Destroy(m_mesh);
  // Only the masked materials are the batch's own; the built-in ones outlive it.
  for (Material* material : m_maskedMaterials) Destroy(material);
}

std::optional<CanvasBatch::Visible> CanvasBatch::Look(const CanvasItem& item, std::optional<Rect> view,
                                                      std::span<const Occluder> above) {
  if (!item.graphic || item.scope.inLayer || item.scope.alpha <= 0 || item.graphic->color().a <= 0)
    return std::nullopt;
  Graphic& graphic = *item.graphic;
  const UiScope& scope = item.scope;

  Rect bounds = TransformRect(scope.toCanvas, graphic.meshBounds());
  bounds = bounds.Intersection(scope.clip.value_or(bounds)).Intersection(view.value_or(bounds));
  const auto covers = [&bounds](const Occluder& occluder) { return Encloses(occluder.hidden, bounds); };
  // One occluder has to cover the whole box; two that cover it together do not count.
  if (bounds.isEmpty() || std::ranges::any_of(above, covers)) return std::nullopt;

  const Rect hidden = HiddenBy(item);
  const bool solid = !hidden.isEmpty() && graphic.shading() == UiShading::Flat;
  // Graphics share a draw only if all of this is equal. A custom material gets no rounded mask, so
  // that mask does not split its draws.
  const State state{
      scope.sortingOrder, graphic.material() ? graphic.material() : BuiltInMaterial(graphic.shading(), solid),
      graphic.mainTexture(), scope.clip, graphic.material() ? nullptr : scope.roundedMask.get()};
  return Visible{.item = &item, .bounds = bounds, .hidden = hidden, .state = state};
}

void CanvasBatch::Cull(std::span<const CanvasItem> items, std::optional<Rect> view) {
  m_visible.clear();
  m_occluders.clear();
  // From front to back, so that `m_occluders` holds just what lies above the item. This leaves it
  // sorted by falling index, on which Patch relies.
  for (size_t i = items.size(); i-- > 0;) {
    const std::optional<Visible> visible = Look(items[i], view, m_occluders);
    if (!visible) continue;
    if (!visible->hidden.isEmpty()) m_occluders.push_back({i, visible->hidden});
    m_visible.push_back(*visible);
  }
  std::ranges::reverse(m_visible);
  // -1 marks an item that is not drawn.
  m_visibleOf.assign(items.size(), -1);
  for (size_t i = 0; i < m_visible.size(); ++i)
    m_visibleOf[m_visible[i].item - items.data()] = static_cast<int>(i);
}

std::vector<CanvasBatch::Draw> CanvasBatch::Plan(std::span<const Visible> visible,
                                                 std::vector<size_t>& drawOf) {
  std::vector<Draw> draws;
  drawOf.clear();
  // A graphic may join an earlier draw if it overlaps none of the draws after that one, since it
  // will then be drawn beneath them. With A and C alike and B different, C joins A and saves a
  // draw, unless C overlaps B. Overlapping the joined draw itself is fine, as its graphics keep
  // their order.
  for (const Visible& graphic : visible) {
    size_t joined = draws.size();
    for (size_t back = 1; back <= std::min(draws.size(), kLookBack); ++back) {
      Draw& draw = draws[draws.size() - back];
      if (draw.state == graphic.state) {
        joined = draws.size() - back;
        draw.bounds = Rect::FromMinMax(glm::min(draw.bounds.min(), graphic.bounds.min()),
                                       glm::max(draw.bounds.max(), graphic.bounds.max()));
        break;
      }
      if (draw.bounds.Overlaps(graphic.bounds)) break;
    }
    if (joined == draws.size()) draws.push_back({graphic.state, graphic.bounds});
    drawOf.push_back(joined);
  }
  return draws;
}

void CanvasBatch::AppendGeometry(const CanvasItem& item, VertexHelper& geometry) {
  Graphic& graphic = *item.graphic;
  const size_t first = geometry.vertices.size();
  geometry.Append(graphic.mesh());
  // Taken after the append, which may move the vertices in memory.
  const std::span added = std::span(geometry.vertices).subspan(first);

  // An effect's shader is told where in the rectangle it is, and what it is drawing.
  if (graphic.material()) {
    const Rect rect = graphic.rectTransform()->rect();
    // 2 for glyphs, 1 for shapes and 0 for the rest. This has to come before the positions are
    // turned into canvas units, since it compares them with the graphic's own rectangle.
    const float kind = graphic.shading() == UiShading::Glyphs ? 2 : HasShape(graphic.shading());
    for (Vertex& vertex : added) {
      vertex.normal = Vec3((Vec2(vertex.position) - rect.min()) / glm::max(rect.size(), Vec2(1e-3f)), kind);
    }
  }

  const Mat4& matrix = item.scope.toCanvas;
  const Vec3 right = matrix[0];
  const Vec3 up = matrix[1];
  const Vec3 origin = matrix[3];
  for (Vertex& vertex : added) {
    const Vec3 local = vertex.position;
    vertex.position.x = origin.x + right.x * local.x + up.x * local.y;
    vertex.position.y = origin.y + right.y * local.x + up.y * local.y;
    vertex.position.z = 0;
    // An alpha of 255 in a scope of 0.45 gives 114.75, rounded to 115.
    vertex.color.a = static_cast<std::uint8_t>(std::lround(vertex.color.a * item.scope.alpha));
  }
}

Material* CanvasBatch::MaskedMaterial(const Draw& draw, UiShading shading, size_t slot) {
  // Build asks for slots in rising order from 0, so one new material is enough. Each masked draw
  // needs its own, because the box and radius are set on the material.
  if (slot == m_maskedMaterials.size()) m_maskedMaterials.push_back(Material::Create("UI/Default"));
  Material& material = *m_maskedMaterials[slot];
  const Rect& box = draw.state.roundedMask->canvasRect();
  SetKeywords(material, shading);
  material.EnableKeyword("UI_ROUNDED_CLIP");
  material.SetVector("_ClipBox", Vec4(box.center(), box.size() / 2.0f));
  material.SetFloat("_ClipRadius", draw.state.roundedMask->canvasRadius());
  return &material;
}

void CanvasBatch::Build(std::span<const CanvasItem> items, std::optional<Rect> view) {
  // The kept calls hold old index ranges, so Submit has to make them again.
  m_seen.reset();
  // Read before any mesh is made: if the font changes during the build, the batch counts as
  // outdated.
  m_fontGeneration = Font::Default().generation();
  m_items = items.data();
  m_itemCount = items.size();
  m_view = view;
  Cull(items, view);
  std::vector<size_t> drawOf;
  m_draws = Plan(m_visible, drawOf);
  for (size_t i = 0; i < m_visible.size(); ++i) m_visible[i].draw = drawOf[i];

  // Draw by draw, and in each the graphics in their order.
  std::vector<size_t> order(m_visible.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [this](size_t i) { return m_visible[i].draw; });

  m_geometry.Clear();
  size_t maskedCount = 0;
  auto next = order.begin();
  for (size_t index = 0; index < m_draws.size(); ++index) {
    Draw& draw = m_draws[index];
    draw.material = draw.state.material;
    draw.texture = draw.state.texture;
    if (draw.state.roundedMask) {
      // `next` is at the draw's first graphic, as a draw has at least one. Its shading holds for
      // the rest, because the built-in material in the state differs by shading.
      draw.material = MaskedMaterial(draw, m_visible[*next].item->graphic->shading(), maskedCount++);
    }
    draw.firstIndex = m_geometry.indices.size();
    for (; next != order.end() && m_visible[*next].draw == index; ++next) {
      Visible& visible = m_visible[*next];
      visible.firstVertex = m_geometry.vertices.size();
      visible.firstIndex = m_geometry.indices.size();
      AppendGeometry(*visible.item, m_geometry);
      visible.vertexCount = m_geometry.vertices.size() - visible.firstVertex;
      visible.indexCount = m_geometry.indices.size() - visible.firstIndex;
    }
    draw.indexCount = m_geometry.indices.size() - draw.firstIndex;
  }
  if (!m_mesh) m_mesh = Mesh::Create();
  m_mesh->Set(m_geometry.vertices, m_geometry.indices);
}

bool CanvasBatch::Patch(std::span<const CanvasItem> items, std::span<const size_t> changed,
                        std::optional<Rect> view) {
  // The stored pointers and places are good only for the very list that was built from.
  if (items.data() != m_items || items.size() != m_itemCount || view != m_view || !m_mesh || isOutdated())
    return false;

  // Each changed graphic must be left out, or hide and be drawn, as before; only its box may move.
  bool moved = false;
  for (const size_t index : changed) {
    if (index >= items.size()) return false;
    // Takes the occluders in front of the item, as Cull did. With occluders at 9, 6 and 2, item 6
    // is tested against 9 alone and not against itself.
    const auto above = std::ranges::partition_point(
        m_occluders, [index](const Occluder& occluder) { return occluder.item > index; });
    const std::optional<Visible> now = Look(items[index], view, std::span(m_occluders.begin(), above));
    const int at = m_visibleOf[index];
    if (!now && at < 0) continue;
    if (!now || at < 0) return false;
    Visible& was = m_visible[at];
    // Another hidden area could uncover or cover graphics below that are not in `changed`.
    if (now->hidden != was.hidden || now->state != was.state) return false;
    if (now->bounds != was.bounds) moved = true;
    was.bounds = now->bounds;
  }
  // A box that moved may change which draws a graphic can join.
  if (moved) {
    std::vector<size_t> drawOf;
    const std::vector<Draw> draws = Plan(m_visible, drawOf);
    // Every graphic must land in the same draw as before, since the index ranges are laid out by
    // draw.
    if (draws.size() != m_draws.size() || !std::ranges::equal(drawOf, m_visible, {}, {}, &Visible::draw))
      return false;
    for (size_t i = 0; i < draws.size(); ++i) m_draws[i].bounds = draws[i].bounds;
  }

  // One range is uploaded, from the first changed graphic to the last: changes at vertices 40 to
  // 43 and 100 to 107 send 40 to 107. If nothing drawn has changed, the range stays empty.
  size_t firstVertex = SIZE_MAX, endVertex = 0, firstIndex = SIZE_MAX, endIndex = 0;
  for (const size_t index : changed) {
    if (m_visibleOf[index] < 0) continue;
    const Visible& visible = m_visible[m_visibleOf[index]];
    m_patch.Clear();
    AppendGeometry(*visible.item, m_patch);
    // Another count would shift the geometry of whatever follows.
    if (m_patch.vertices.size() != visible.vertexCount || m_patch.indices.size() != visible.indexCount)
      return false;
    std::ranges::copy(m_patch.vertices, m_geometry.vertices.begin() + visible.firstVertex);
    // The patch counts from 0, so index 2 of a graphic that starts at vertex 40 becomes 42.
    for (size_t i = 0; i < m_patch.indices.size(); ++i)
      m_geometry.indices[visible.firstIndex + i] = m_patch.indices[i] + visible.firstVertex;
    firstVertex = std::min<size_t>(firstVertex, visible.firstVertex);
    endVertex = std::max<size_t>(endVertex, visible.firstVertex + visible.vertexCount);
    firstIndex = std::min<size_t>(firstIndex, visible.firstIndex);
    endIndex = std::max<size_t>(endIndex, visible.firstIndex + visible.indexCount);
  }
  if (firstVertex < endVertex) {
    m_mesh->SetRange(firstVertex,
                     std::span(m_geometry.vertices).subspan(firstVertex, endVertex - firstVertex), firstIndex,
                     std::span(m_geometry.indices).subspan(firstIndex, endIndex - firstIndex));
  }
  return true;
}

bool CanvasBatch::isOutdated() const {
  const auto lostSomething = [](const Draw& draw) {
    // A draw that had a texture when planned and has none now has lost it; one that never had a
    // texture has not.
    return !draw.material || (draw.state.texture && !draw.texture);
  };
  return m_fontGeneration != Font::Default().generation() || std::ranges::any_of(m_draws, lostSomething);
}

template <class ToPixel>
DrawCall CanvasBatch::CallOf(const Draw& draw, const Mat4& canvasToWorld, const ToPixel& toPixel) const {
  DrawCall call;
  call.mesh = m_mesh;
  call.material = draw.material;
  call.localToWorld = canvasToWorld;
  call.mainTexture = draw.texture;
  call.firstIndex = draw.firstIndex;
  call.indexCount = draw.indexCount;
  call.sortingOrder = draw.state.sortingOrder;
  if (const auto& clip = draw.state.clip)
    call.scissor = Rect::FromMinMax(toPixel(clip->min()), toPixel(clip->max()));
  return call;
}

void CanvasBatch::SubmitInPixels(const Mat4& canvasToPixels, DrawList& draws) const {
  const auto toPixel = [&](Vec2 point) { return glm::round(Vec2(canvasToPixels * Vec4(point, 0, 1))); };
  // Made anew at each call, which leaves the calls kept for a camera as they are.
  for (const Draw& draw : m_draws) draws.push_back(CallOf(draw, canvasToPixels, toPixel));
}

void CanvasBatch::Submit(const Camera& camera, const Mat4& canvasToWorld, DrawList& draws) const {
  const Seen seen{camera.worldToCameraMatrix(),      canvasToWorld,           camera.pixelSize(),
                  camera.orthographic ? 1.0f : 0.0f, camera.orthographicSize, camera.fieldOfView};
  // The comparison is by bytes, and padding would have unspecified values. The 37 floats must
  // therefore fill the struct.
  static_assert(sizeof(Seen) == sizeof(float) * (16 + 16 + 2 + 3));
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  if (!m_seen || std::memcmp(&*m_seen, &seen, sizeof seen) != 0) {
    // Just one view is kept, so two cameras that take turns on a canvas have the calls made again
    // each time.
    m_seen = seen;
    m_submitted.clear();
    const auto toPixel = [&](Vec2 point) {
      return glm::round(Vec2(camera.WorldToScreenPoint(canvasToWorld * Vec4(point, 0, 1))));
    };
    for (const Draw& draw : m_draws) m_submitted.push_back(CallOf(draw, canvasToWorld, toPixel));
  }
  draws.insert(draws.end(), m_submitted.begin(), m_submitted.end());
}

}  // namespace hueloom
