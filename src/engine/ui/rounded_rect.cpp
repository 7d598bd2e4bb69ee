#include "engine/ui/rounded_rect.h"

namespace hueloom {
namespace {

// Room outside the outline for the pixels that it only partly covers.
constexpr float kFringe = 1.5f;
// How far, in radii, the corner of an upright box must be inset to lie within a rounded corner.
constexpr float kCornerInset = 0.3f;
constexpr Vec2 kQuadrants[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

}  // namespace

// The shader needs each pixel's offset from its corner's centre, which is linear only within a quadrant.
void RoundedRect::AddTo(VertexHelper& mesh, Color32 color, const Rect& uv) const {
  if (area.isEmpty()) return;
  const Vec2 half = area.size() / 2.0f;
  const Vec2 outer = half + blur + kFringe;
  const float depth = stroke > 0 ? stroke + kFringe : hollow;

  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    const float radius = std::min({radii[quadrant], half.x, half.y});
    const auto at = [&](float x, float y) {
      const Vec2 offset = Vec2(x, y) * kQuadrants[quadrant];
      Vertex vertex{Vec3(area.center() + offset, 0), color, uv.center() + offset / area.size() * uv.size()};
      vertex.extra = Vec4(Vec2(x, y) - half + radius, radius, stroke > 0 ? -stroke : blur);
      return vertex;
    };

    const Vec2 inner = half - depth - std::max(radius - depth, 0.0f) * kCornerInset;
    if (depth <= 0 || inner.x <= 0 || inner.y <= 0) {
      mesh.AddQuad({at(0, outer.y), at(outer.x, outer.y), at(outer.x, 0), at(0, 0)});
    } else {
      mesh.AddQuad({at(0, outer.y), at(outer.x, outer.y), at(inner.x, inner.y), at(0, inner.y)});
      mesh.AddQuad({at(inner.x, inner.y), at(outer.x, outer.y), at(outer.x, 0), at(inner.x, 0)});
    }
  }
}

}  // namespace hueloom
