#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/destroy.h"

namespace hueloom {

class Component;
class Transform;

// A node of the scene tree. It owns its components and children, and is owned by its parent or the world
// until Destroy. Include "engine/scene/transform.h" to use it. Main thread only.
class SceneObject final : public Destroyable {
 public:
  // An object with a plain transform, on its parent's layer.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr, bool active = true);
  ~SceneObject() override;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // From the root down, joined by '/'.
  std::string path() const;

  int layer() const { return m_layer; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  // Wakes and enables, or disables, the components below, parents first.
  void SetActive(bool active);

  Transform* transform() const { return m_transform; }

  SceneObject* parent() const { return m_parent; }
  SceneObject* root();
  int childCount() const { return static_cast<int>(m_children.size()); }
  SceneObject* child(int index) const { return m_children.at(index).get(); }
  // A copy, safe to walk while the tree changes.
  std::vector<SceneObject*> children() const;
  // A descendant by its path of names ("panel/title"), or the first one of a name at any depth.
  SceneObject* Find(std::string_view path) const;
  SceneObject* FindDeep(std::string_view name) const;
  // True also for the object itself.
  bool IsWithin(const SceneObject* ancestor) const;

  // Keeps the local pose. The object becomes the last child; null makes it a root.
  void SetParent(SceneObject* parent);
  int siblingIndex() const;
  void SetSiblingIndex(int index);

  // Changes whenever a pose, activity, layer or the order of anything in this subtree does, or on Touch.
  std::uint64_t revision() const;
  void Touch();

  // Wakes the component at once if the object is active. A kind of Transform replaces the present one.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* const component = owned.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
      ReplaceTransform(std::move(owned));
    } else {
      Attach(std::move(owned));
    }
    return component;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  // In all look-ups T is a component class or an interface; a search through the tree includes this object.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : m_components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T* GetOrAddComponent() {
    T* const found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->m_parent) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : m_children) {
      if (!includeInactive && !child->m_activeSelf) continue;
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectDeep(found, includeInactive);
    return found;
  }

 private:
  friend class Component;
  friend struct World;
  using Children = std::vector<std::unique_ptr<SceneObject>>;

  explicit SceneObject(std::string name);

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  template <class T>
  void CollectDeep(std::vector<T*>& found, bool includeInactive) const {
    Collect(found);
    for (const auto& child : m_children) {
      if (includeInactive || child->m_activeSelf) child->CollectDeep(found, includeInactive);
    }
  }

  static Children& Roots();
  Children& siblings() const { return m_parent ? m_parent->m_children : Roots(); }

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Detach(Component* component);
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  std::unique_ptr<SceneObject> LeaveParent();
  void RefreshActivity();
  void UpdateActivityFlags(std::vector<Component*>& affected);
  void NotifyChildrenChanged();
  void DestroyNow() override;
  void MarkTreeDestroyed();

  std::string m_name;
  SceneObject* m_parent = nullptr;
  Transform* m_transform = nullptr;
  std::vector<std::unique_ptr<Component>> m_components;
  Children m_children;
  std::uint64_t m_revision = 0;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_keptAcrossScenes = false;
  bool m_dying = false;
};

}  // namespace hueloom
