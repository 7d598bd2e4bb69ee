#pragma once

#include "engine/ui/graphic.h"

namespace hueloom {

// Shades the graphic beside it from bottom to top; the graphic's own colour tints the result.
class UIGradient final : public BaseMeshEffect {
 public:
  void SetColors(Color top, Color bottom) {
    m_TopColor = top;
    m_BottomColor = bottom;
    SetVerticesDirty();
  }

  void ModifyMesh(VertexHelper& mesh) override {
    const Rect bounds = mesh.bounds();
    const Color tint = graphic() ? graphic()->color() : Color::White();
    for (Vertex& vertex : mesh.vertices) {
      const float height = InverseLerp(bounds.yMin(), bounds.yMax(), vertex.position.y);
      vertex.color = Color32::From(Lerp(m_BottomColor, m_TopColor, height) * tint);
    }
  }

 private:
  Color m_TopColor = Color::White();
  Color m_BottomColor = Color::White();
};

}  // namespace hueloom
