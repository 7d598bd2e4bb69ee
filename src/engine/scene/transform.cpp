/*
 * Stores each pose relative to the parent and derives world values by walking up the parents.
 * World setters convert into the parent's space and hand over to the local setters, which call
 * MarkChanged when a value really changes. World matrices are computed on request and cached until
 * MarkChanged drops them for the subtree.
 */
#include "engine/scene/transform.h"

#include <limits>
#include <utility>

namespace hueloom {

void Transform::SetLocalPosition(Vec3 position) {
  if (std::exchange(m_localPosition, position) != position) MarkChanged();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  if (std::exchange(m_localRotation, rotation) != rotation) MarkChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(m_localScale, scale) != scale) MarkChanged();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent() ? parent()->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
  return parent() ? parent()->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent() ? glm::inverse(parent()->rotation()) * rotation : rotation);
}

Vec3 Transform::lossyScale() const {
  return parent() ? parent()->lossyScale() * m_localScale : m_localScale;
}

const Mat4& Transform::localToWorld() const {
  if (!m_worldMatrixValid) {
    const Mat4 local = ComposeMatrix(localPosition(), m_localRotation, m_localScale);
    // Asking the parent first makes the matrices above valid before this one is marked so, which
    // is what lets DropWorldMatrix stop early.
    m_localToWorld = parent() ? parent()->localToWorld() * local : local;
    m_worldMatrixValid = true;
  }
  return m_localToWorld;
}

Mat4 Transform::worldToLocal() const {
  return glm::determinant(localToWorld()) == 0 ? Mat4(1) : glm::inverse(localToWorld());
}

Transform* Transform::parent() const {
  const SceneObject* const above = sceneObject()->parent();
  return above ? above->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  SceneObject* const parentObject = parent ? parent->sceneObject() : nullptr;
  if (!keepWorldPose) {
    sceneObject()->SetParent(parentObject);
    return;
  }
  // Read before the move, since afterwards these would be worked out through the new parent.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  Vec3 scale = lossyScale();
  sceneObject()->SetParent(parentObject);

  const Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1);
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 6 under a parent scale of 2 becomes 3 locally. On an axis where the
    // parent's scale is 0, the world scale is kept as the local one.
    if (parentScale[axis] != 0) scale[axis] /= parentScale[axis];
  }
  SetLocalScale(scale);
  SetRotation(worldRotation);
  SetPosition(worldPosition);
}

Transform* Transform::Find(std::string_view path) const {
  const SceneObject* const found = sceneObject()->Find(path);
  return found ? found->transform() : nullptr;
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(std::numeric_limits<int>::max());
}

// DropWorldMatrix stops at once on a matrix that is not valid, so the flag is raised first to
// force the walk into the children.
void Transform::MarkChanged() {
  sceneObject()->Touch();
  m_worldMatrixValid = true;  // A new transform must reach the children of the one that it replaces.
  DropWorldMatrix();
}

// A valid matrix implies valid ones above it, so the walk ends at the first that is not.
void Transform::DropWorldMatrix() {
  if (!std::exchange(m_worldMatrixValid, false)) return;
  for (int i = 0; i < childCount(); ++i) child(i)->DropWorldMatrix();
}

void Transform::CopyPoseFrom(const Transform& other) {
  // Rotation and scale are written directly and drop no matrix by themselves; the position goes
  // through the virtual setter, and only when it is not zero.
  m_localRotation = other.m_localRotation;
  m_localScale = other.m_localScale;
  if (other.localPosition() != Vec3(0)) SetLocalPosition(other.localPosition());
}

}  // namespace hueloom
