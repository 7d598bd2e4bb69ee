/*
 * Draws a texture, or a plain box, as a single quad, or as a rounded shape once the corner radius
 * is above 0.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rounded_rect.h"

namespace hueloom {

void RawImage::SetNativeSize() {
  if (m_texture) rectTransform()->SetSize(m_texture->size() * m_uvRect.size());
}

// Tests the same radius as OnPopulateMesh, so that the shading fits the kind of mesh built.
UiShading RawImage::shading() const {
  if (m_cornerRadius <= 0) return Graphic::shading();
  return m_texture ? UiShading::ShapedPicture : UiShading::Shape;
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
  const Rect area = rectTransform()->rect();
  if (m_cornerRadius > 0) {
    RoundedRect{area, Vec4(m_cornerRadius)}.AddTo(mesh, Color32::From(color()), m_uvRect);
  } else if (!area.isEmpty()) {
    mesh.AddQuad(area, Color32::From(color()), m_uvRect);
  }
}

}  // namespace hueloom
