#include "engine/ui/canvas_batch.h"

#include <cmath>
#include <map>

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

struct BuiltInMaterials {
  std::map<UiShading, Ref<Material>> blended;
  Ref<Material> solid;
};

bool HasShape(UiShading shading) {
  return shading == UiShading::Shape || shading == UiShading::ShapedPicture;
}

void SetKeywords(Material& material, UiShading shading) {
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
  if (!upright || scope.alpha < 1 || scope.roundedMask || item.graphic->material()) return {};
  const Rect hidden = TransformRect(scope.toCanvas, item.graphic->opaqueRect());
  if (hidden.width * hidden.height < kLeastOccluderArea || item.graphic->GetComponent<BaseMeshEffect>())
    return {};
  return hidden.Intersection(scope.clip.value_or(hidden));
}

}  // namespace

CanvasBatch::~CanvasBatch() {
  Destroy(m_mesh);
  for (Material* material : m_maskedMaterials) Destroy(material);
}

std::vector<CanvasBatch::Visible> CanvasBatch::Cull(std::span<const CanvasItem> items,
                                                    std::optional<Rect> view) {
  std::vector<Visible> visible;
  std::vector<Rect> occluders;
  for (size_t i = items.size(); i-- > 0;) {
    const CanvasItem& item = items[i];
    if (!item.graphic || item.scope.alpha <= 0 || item.graphic->color().a <= 0) continue;

    Rect bounds = TransformRect(item.scope.toCanvas, item.graphic->meshBounds());
    bounds = bounds.Intersection(item.scope.clip.value_or(bounds)).Intersection(view.value_or(bounds));
    const auto covers = [&bounds](const Rect& occluder) { return Encloses(occluder, bounds); };
    if (bounds.isEmpty() || std::ranges::any_of(occluders, covers)) continue;

    const Rect hidden = HiddenBy(item);
    if (!hidden.isEmpty()) occluders.push_back(hidden);
    visible.push_back({&item, bounds, !hidden.isEmpty() && item.graphic->shading() == UiShading::Flat});
  }
  std::ranges::reverse(visible);
  return visible;
}

void CanvasBatch::Assign(const Visible& visible) {
  const Graphic& graphic = *visible.item->graphic;
  const UiScope& scope = visible.item->scope;
  const State state{
      scope.sortingOrder,
      graphic.material() ? graphic.material() : BuiltInMaterial(graphic.shading(), visible.solid),
      graphic.mainTexture(), scope.clip, graphic.material() ? nullptr : scope.roundedMask.get()};

  for (size_t back = 1; back <= std::min(m_draws.size(), kLookBack); ++back) {
    Draw& draw = m_draws[m_draws.size() - back];
    if (draw.state == state) {
      draw.items.push_back(visible.item);
      draw.bounds = Rect::FromMinMax(glm::min(draw.bounds.min(), visible.bounds.min()),
                                     glm::max(draw.bounds.max(), visible.bounds.max()));
      return;
    }
    if (draw.bounds.Overlaps(visible.bounds)) break;
  }
  m_draws.push_back({state, visible.bounds, {visible.item}, state.material, state.texture});
}

void CanvasBatch::AppendGeometry(const CanvasItem& item) {
  Graphic& graphic = *item.graphic;
  const size_t first = m_geometry.vertices.size();
  m_geometry.Append(graphic.mesh());
  const std::span added = std::span(m_geometry.vertices).subspan(first);

  // An effect's shader is told where in the rectangle it is, and what it is drawing.
  if (graphic.material()) {
    const Rect rect = graphic.rectTransform()->rect();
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
    vertex.color.a = static_cast<std::uint8_t>(std::lround(vertex.color.a * item.scope.alpha));
  }
}

Material* CanvasBatch::MaskedMaterial(const Draw& draw, size_t slot) {
  if (slot == m_maskedMaterials.size()) m_maskedMaterials.push_back(Material::Create("UI/Default"));
  Material& material = *m_maskedMaterials[slot];
  const Rect& box = draw.state.roundedMask->canvasRect();
  SetKeywords(material, draw.items.front()->graphic->shading());
  material.EnableKeyword("UI_ROUNDED_CLIP");
  material.SetVector("_ClipBox", Vec4(box.center(), box.size() / 2.0f));
  material.SetFloat("_ClipRadius", draw.state.roundedMask->canvasRadius());
  return &material;
}

void CanvasBatch::Build(std::span<const CanvasItem> items, std::optional<Rect> view) {
  m_fontGeneration = Font::Default().generation();
  m_draws.clear();
  m_geometry.Clear();
  for (const Visible& visible : Cull(items, view)) Assign(visible);

  size_t maskedCount = 0;
  for (Draw& draw : m_draws) {
    if (draw.state.roundedMask) draw.material = MaskedMaterial(draw, maskedCount++);
    draw.firstIndex = m_geometry.indices.size();
    for (const CanvasItem* item : draw.items) AppendGeometry(*item);
    draw.indexCount = m_geometry.indices.size() - draw.firstIndex;
    draw.items.clear();
  }
  if (!m_mesh) m_mesh = Mesh::Create();
  m_mesh->Set(m_geometry.vertices, m_geometry.indices);
}

bool CanvasBatch::isOutdated() const {
  const auto lostSomething = [](const Draw& draw) {
    return !draw.material || (draw.state.texture && !draw.texture);
  };
  return m_fontGeneration != Font::Default().generation() || std::ranges::any_of(m_draws, lostSomething);
}

void CanvasBatch::Submit(const Camera& camera, const Mat4& canvasToWorld, DrawList& draws) const {
  const auto toPixel = [&](Vec2 point) {
    return glm::round(Vec2(camera.WorldToScreenPoint(canvasToWorld * Vec4(point, 0, 1))));
  };
  for (const Draw& draw : m_draws) {
    DrawCall& call = draws.emplace_back();
    call.mesh = m_mesh;
    call.material = draw.material;
    call.localToWorld = canvasToWorld;
    call.mainTexture = draw.texture;
    call.firstIndex = draw.firstIndex;
    call.indexCount = draw.indexCount;
    call.sortingOrder = draw.state.sortingOrder;
    if (const auto& clip = draw.state.clip)
      call.scissor = Rect::FromMinMax(toPixel(clip->min()), toPixel(clip->max()));
  }
}

}  // namespace hueloom
