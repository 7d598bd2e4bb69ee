/*
 * Reshapes the finished mesh of a text. The two bending effects take every four vertices as one
 * character and move them together by its centre, whereas the outline turns the mesh into a
 * triangle stream and adds shifted copies.
 */
#include "widgets/text_effects/mesh_effects.h"

#include "engine/core/log.h"
#include "framework/util/thornel_tools.h"

namespace hueloom {
namespace {

using Quad = std::span<Vertex, 4>;

template <class Visit>
void ForEachQuad(VertexHelper& mesh, Visit visit) {
  // An incomplete quad at the end is left alone: 10 vertices give two visits.
  for (std::size_t i = 0; i + 4 <= mesh.vertices.size(); i += 4) visit(Quad(&mesh.vertices[i], 4));
}

// A character's centre, before and after bending.
struct BendingPointRecord {
  Vec2 anchorV3{0};
  Vec2 ChangeV3{0};
};

}  // namespace

void JEffectText::ModifyMesh(VertexHelper& mesh) {
  if (mesh.vertices.size() % 4 != 0) return Log::Warning("JEffectText can only bend a mesh of quads");
  const Rect glyphs = mesh.bounds();
  // The box is widened to hold the local origin: glyphs from (10, 5) to (50, 20) give (0, 0) to
  // (50, 20).
  const Rect box = Rect::FromMinMax(glm::min(glyphs.min(), Vec2(0)), glm::max(glyphs.max(), Vec2(0)));
  // Without a width, toEnd.x would be 0, and it is a divisor below.
  if (box.width == 0) return;

  // The arc runs through the middles of the box's two sides.
  const Vec2 middle = box.center();
  // A box from (-100, -20) to (100, 20) with CenterY 80 puts the centre at (0, -100). The radius
  // is then about 141.4, the end angle 45 degrees and the drop 20.7, half the arc's rise, which
  // centres the arc on the text's old height.
  const Vec2 origin(middle.x, box.yMin() - CenterY);
  const Vec2 toEnd = Vec2(box.xMax(), middle.y) - origin;
  const float radius = glm::length(toEnd);
  const float endAngle = std::atan2(toEnd.x, toEnd.y);
  const float drop = (radius - toEnd.y) / 2;

  ForEachQuad(mesh, [&](Quad quad) {
    BendingPointRecord record{.anchorV3 = {0, middle.y}};
    for (const Vertex& vertex : quad) record.anchorV3.x += vertex.position.x / 4;
    // The angle grows evenly with the distance from the middle: in that box, x = 50 gives 22.5
    // degrees.
    const float angle = endAngle * (record.anchorV3.x - middle.x) / toEnd.x;
    record.ChangeV3 = origin + radius * Vec2(std::sin(angle), std::cos(angle));

    const Vec2 shift = record.ChangeV3 - record.anchorV3;
    // A zero shift has no direction to measure. The sign makes the two halves lean opposite ways.
    const float lean =
        shift == Vec2(0) ? 0 : std::copysign(ThornelTools::GetAngleByVector(shift, {0, 1}), angle);
    for (Vertex& vertex : quad) {
      vertex.position = ThornelTools::Rotation(Vec2(vertex.position) + shift, record.anchorV3, lean);
      vertex.position.y -= drop;
    }
  });
}

void CircleText::ModifyMesh(VertexHelper& mesh) {
  if (radius == 0) return;
  ForEachQuad(mesh, [&](Quad quad) {
    const Vec2 centre = (quad[0].position + quad[2].position) / 2.0f;
    // Each character starts from the top of a circle that hangs from its own line.
    const Vec2 origin(0, centre.y - radius);
    // Arc length over radius is the angle in radians: x = 50 on a radius of 100 gives 0.5, about
    // 28.6 degrees.
    const float degrees = centre.x * spaceCoff / radius * kRadToDeg;
    for (Vertex& vertex : quad) {
      vertex.position = ThornelTools::Rotation(Vec2(vertex.position) - Vec2(centre.x, 0), origin, degrees);
    }
  });
}

void UIOutline::ModifyMesh(VertexHelper& mesh) {
  if (effectDistance == Vec2(0)) return;
  const float c = bevelAngleCoefficient;
  // With a distance of (2, 2), the diagonal copies move by 2 on both axes and the straight ones by
  // about 1.41 on one.
  const Vec2 directions[] = {{1, 1}, {c, 0}, {1, -1}, {0, c}, {-1, 1}, {-c, 0}, {-1, -1}, {0, -c}};

  std::vector<Vertex> stream = mesh.ToTriangleStream();
  const std::size_t count = stream.size();
  // Room for the text and its eight copies.
  stream.reserve(count * (std::size(directions) + 1));
  for (const Vec2 direction : directions)
    ApplyShadow(stream, stream.size() - count, direction * effectDistance);
  mesh.SetTriangleStream(std::move(stream));
}

}  // namespace hueloom
