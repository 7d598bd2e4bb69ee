#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hueloom {

// The pose of a scene object, relative to its parent. Every object has exactly one.
class Transform : public Component {
 public:
  // A subclass may derive the position from something else; it calls MarkChanged when that changes.
  virtual Vec3 localPosition() const { return m_localPosition; }
  virtual void SetLocalPosition(Vec3 position);
  const Quat& localRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quat& rotation);
  Vec3 localEulerAngles() const { return ToEuler(m_localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 localScale() const { return m_localScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // In world space.
  Vec3 position() const { return Vec3(localToWorld()[3]); }
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(const Quat& rotation);
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 lossyScale() const;
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  const Mat4& localToWorld() const;
  // The identity while a scale of zero leaves no inverse.
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }
  Vec3 TransformVector(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 0)); }
  Vec3 InverseTransformVector(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 0)); }

  Transform* parent() const;
  void SetParent(Transform* parent, bool keepWorldPose = false);
  int childCount() const { return sceneObject()->childCount(); }
  Transform* child(int index) const { return sceneObject()->child(index)->transform(); }
  Transform* Find(std::string_view path) const;
  int siblingIndex() const { return sceneObject()->siblingIndex(); }
  void SetSiblingIndex(int index) { sceneObject()->SetSiblingIndex(index); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Drops the cached world matrices of this subtree and touches the object.
  void MarkChanged();

 private:
  friend class SceneObject;

  void CopyPoseFrom(const Transform& other);
  void DropWorldMatrix();

  Vec3 m_localPosition{0};
  Quat m_localRotation = kNoRotation;
  Vec3 m_localScale{1};
  mutable Mat4 m_localToWorld{1};
  mutable bool m_worldMatrixValid = false;
};

}  // namespace hueloom
