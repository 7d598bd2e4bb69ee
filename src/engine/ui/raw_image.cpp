#include "engine/ui/raw_image.h"

#include "engine/ui/rounded_rect.h"

namespace hueloom {

void RawImage::OnEnable() {
  Graphic::OnEnable();
  m_enabled = true;
  HoldTexture();
}

void RawImage::OnDisable() {
  Graphic::OnDisable();
  m_enabled = false;
  HoldTexture();
}

void RawImage::HoldTexture() {
  Texture* const wanted = m_enabled ? m_texture.get() : nullptr;
  if (wanted == m_heldTexture.get()) return;
  if (m_heldTexture) m_heldTexture->LetGoKeepingStorage();
  m_heldTexture = wanted;
  if (wanted) wanted->Hold();
}

void RawImage::SetNativeSize() {
  if (m_texture) rectTransform()->SetSize(m_texture->size() * m_uvRect.size());
}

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
