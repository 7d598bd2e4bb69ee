#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hueloom {

class MeshCollider;

struct RaycastHit {
  Ref<MeshCollider> collider;
  Vec3 point;
  float distance;
};

// Makes a mesh something that rays hit while the component is enabled, whether or not anything draws it.
class MeshCollider : public Component {
 public:
  Ref<Mesh> mesh;

  // The nearest hit on the layers of `layerMask`, from either side of a triangle.
  static std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layerMask = Layers::kAll);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hueloom
