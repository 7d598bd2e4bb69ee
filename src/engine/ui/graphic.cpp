/*
 * Keeps a graphic's mesh until its rectangle changes or it is marked dirty, and holds at most one
 * texture for it. SetVerticesDirty forgets the rectangle, and the next call of mesh() fills the
 * mesh again, runs the enabled effects over it and measures the bounds. Shadow is such an effect.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"

namespace hueloom {

void Graphic::OnEnable() {
  UiComponent::OnEnable();
  m_enabled = true;
  HoldTexture();
}

void Graphic::OnDisable() {
  UiComponent::OnDisable();
  m_enabled = false;
  HoldTexture();
}

void Graphic::HoldTexture() {
  Texture* const wanted = m_enabled && holdsTexture() ? mainTexture() : nullptr;
  if (wanted == m_heldTexture.get()) return;
  if (m_heldTexture) {
    if (keepsStorageWhenLetGo()) {
      m_heldTexture->LetGoKeepingStorage();
    } else {
      m_heldTexture->LetGo();
    }
  }
  m_heldTexture = wanted;
  if (wanted) wanted->Hold();
}

void Graphic::SetVerticesDirty() {
  m_meshRect.reset();
  if (sceneObject() && !Canvas::NoteRemesh(*this)) sceneObject()->Touch();
}

const VertexHelper& Graphic::mesh() {
  const Rect rect = rectTransform()->rect();
  if (m_meshRect == rect && !IsMeshOutdated()) return m_mesh;

  // Set before the mesh is filled, so that a SetVerticesDirty during the filling still leaves it
  // dirty for the next call.
  m_meshRect = rect;
  m_mesh.Clear();
  OnPopulateMesh(m_mesh);
  for (BaseMeshEffect* effect : sceneObject()->GetComponents<BaseMeshEffect>()) {
    if (effect->enabled()) effect->ModifyMesh(m_mesh);
  }
  m_meshBounds = m_mesh.bounds();
  return m_mesh;
}

const Rect& Graphic::meshBounds() {
  mesh();
  return m_meshBounds;
}

void BaseMeshEffect::SetVerticesDirty() {
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
  std::vector<Vertex> stream = mesh.ToTriangleStream();
  ApplyShadow(stream, 0, effectDistance);
  mesh.SetTriangleStream(std::move(stream));
}

void Shadow::ApplyShadow(std::vector<Vertex>& stream, std::size_t start, Vec2 offset) const {
  const std::size_t end = stream.size();
  // The end is fixed beforehand because the stream grows. Of 6 vertices, 0 to 5 become the shadow
  // and their copies 6 to 11 the graphic, which is thus drawn over it.
  for (std::size_t i = start; i < end; ++i) {
    stream.push_back(stream[i]);
    Vertex& shadow = stream[i];
    shadow.position += Vec3(offset, 0);
    const float alpha = effectColor.a * (useGraphicAlpha ? shadow.color.ToColor().a : 1);
    shadow.color = Color32::From(effectColor.WithAlpha(alpha));
  }
}

}  // namespace hueloom
