#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace hueloom {

// Draws a mesh at its transform while enabled, for the cameras that see its layer. Owns neither the mesh
// nor the shared material.
class MeshRenderer : public Component, public DrawSource {
 public:
  Ref<Mesh> mesh;
  Ref<Material> sharedMaterial;
  int sortingOrder = 0;

  // A copy of the shared material that takes its place, made on first use and destroyed with the renderer.
  Material* material();
  // In world space.
  Bounds bounds() const;

  void Submit(const Camera& camera, DrawList& draws) override;

 protected:
  void OnEnable() override { SetVisible(true); }
  void OnDisable() override { SetVisible(false); }
  void OnDestroy() override;

  // What Submit appends. Without a shared material it uses the default one.
  virtual DrawCall MakeDraw() const;

 private:
  Ref<Material> m_ownMaterial;
};

}  // namespace hueloom
