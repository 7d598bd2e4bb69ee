/*
 * Casts world rays against the meshes of the enabled colliders, which OnEnable and OnDisable keep
 * in one shared list, by taking the ray into each mesh's local space.
 */
#include "engine/render/mesh_collider.h"

#include "engine/core/immortal.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace hueloom {
namespace {

std::vector<MeshCollider*>& EnabledColliders() {
  return Immortal<std::vector<MeshCollider*>>();
}

}  // namespace

void MeshCollider::OnEnable() {
  EnabledColliders().push_back(this);
}

void MeshCollider::OnDisable() {
  std::erase(EnabledColliders(), this);
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, LayerMask layerMask) {
  std::optional<RaycastHit> nearest;
  for (MeshCollider* collider : EnabledColliders()) {
    // Shifting the mask right by the layer brings that layer's bit to the bottom: for layer 3, a
    // mask of 8 gives 1.
    if (!collider->mesh || !(layerMask >> collider->sceneObject()->layer() & 1u)) continue;
    const Mat4 toWorld = collider->transform()->localToWorld();
    // A transform scaled to nothing on some axis has no inverse.
    if (glm::determinant(toWorld) == 0) continue;
    // The direction keeps its scaled length, so the ray parameter is still a world distance.
    const Mat4 toLocal = glm::inverse(toWorld);
    // With w = 1 the origin is moved by the transform's translation; with w = 0 the direction is
    // not.
    const auto distance =
        collider->mesh->Raycast(toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0));
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = {collider, ray.GetPoint(*distance), *distance};
    }
  }
  return nearest;
}

}  // namespace hueloom
