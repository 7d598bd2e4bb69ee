/*
 * Turns the component's fields into a DrawCall in MakeDraw, which both Submit and bounds use, so
 * that an override changes what is drawn and its bounds together.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace hueloom {

void MeshRenderer::OnDestroy() {
  Destroy(m_ownMaterial.get());
}

Material* MeshRenderer::material() {
  // Also true when `sharedMaterial` was assigned anew since the copy was made: the old copy is
  // destroyed and the new material copied, so pointers from earlier calls should not be kept.
  if (!m_ownMaterial || m_ownMaterial != sharedMaterial) {
    Destroy(m_ownMaterial.get());
    m_ownMaterial = Material::Copy(sharedMaterial ? *sharedMaterial : *Material::Default());
    sharedMaterial = m_ownMaterial;
  }
  return m_ownMaterial.get();
}

Bounds MeshRenderer::bounds() const {
  const DrawCall draw = MakeDraw();
  return (draw.mesh ? draw.mesh->bounds() : Bounds{}).Transformed(draw.localToWorld);
}

DrawCall MeshRenderer::MakeDraw() const {
  DrawCall draw;
  draw.mesh = mesh.get();
  draw.material = sharedMaterial ? sharedMaterial.get() : Material::Default();
  draw.localToWorld = transform()->localToWorld();
  draw.sortingOrder = sortingOrder;
  draw.queue = draw.material->renderQueue();
  return draw;
}

void MeshRenderer::Submit(const Camera& camera, DrawList& draws) {
  if (!camera.Sees(sceneObject()->layer())) return;
  DrawCall& draw = draws.emplace_back(MakeDraw());
  // Column 3 of the matrix is the transform's position, so the distance is that of the object's
  // origin, not of its nearest point.
  draw.distance = (camera.worldToCameraMatrix() * draw.localToWorld[3]).z;
}

}  // namespace hueloom
