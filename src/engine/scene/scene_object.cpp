/*
 * Keeps the tree of scene objects, in which each object sits in the list of its parent or, without
 * one, in the list of roots. Moving an object means taking its owning pointer out of one list and
 * putting it into another. Activity is cached per object and pushed down the tree, while revisions
 * are stamped upwards. Hooks may change the tree at almost any point, so the methods finish their
 * own bookkeeping first, walk copies or indices, and check again afterwards.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/scene/component_call.h"
#include "engine/scene/transform.h"

namespace hueloom {
namespace {

// Touches share one stamp until somebody reads a revision, so a burst of them climbs the tree only once.
std::uint64_t g_stamp = 1;

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  return std::ranges::find(owners, owned, &std::unique_ptr<T>::get);
}

// `owned` must be in the list, as the place found is used unchecked. The pointer is moved out
// before the erase, which would otherwise delete the object.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  const auto place = FindOwner(owners, owned);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject::Children& SceneObject::Roots() {
  struct RootList : Children {};
  return Immortal<RootList>();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent, bool active) {
  if (parent && parent->isDestroyed()) throw std::logic_error("A destroyed object cannot have children");

  std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
  SceneObject* const object = owned.get();
  object->m_parent = parent;
  object->m_layer = parent ? parent->m_layer : 0;
  object->m_activeSelf = active;
  object->m_activeInHierarchy = active && (!parent || parent->m_activeInHierarchy);
  object->siblings().push_back(std::move(owned));
  // Comes after the parent and activity are set and the object is in its list, because adding the
  // transform wakes it if the object is active and touches the objects above.
  object->AddComponent<Transform>();
  if (parent) parent->NotifyChildrenChanged();
  return object;
}

std::string SceneObject::path() const {
  return m_parent ? m_parent->path() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
  if (std::exchange(m_layer, layer) != layer) Touch();
}

void SceneObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (const auto& child : m_children) child->SetLayerRecursively(layer);
}

std::uint64_t SceneObject::revision() const {
  // Once the current stamp has been read, the next touch needs a new one to be noticed. Touched at
  // stamp 5, the object returns 5 and the stamp becomes 6; two more touches both write 6, and the
  // next read returns 6.
  if (m_revision == g_stamp) ++g_stamp;
  return m_revision;
}

void SceneObject::Touch() {
  m_revision = g_stamp;
  // An object that has the current stamp has already passed it upwards, so the climb can end
  // there. This object itself is not tested: it may have the stamp and yet be below a new parent
  // that lacks it.
  for (SceneObject* above = m_parent; above && above->m_revision != g_stamp; above = above->m_parent) {
    above->m_revision = g_stamp;
  }
}

void SceneObject::SetActive(bool active) {
  if (m_activeSelf == active || m_dying) return;
  m_activeSelf = active;
  Touch();
  RefreshActivity();
  if (m_parent) m_parent->NotifyChildrenChanged();
}

// All flags change before any hook runs, so that a hook sees the whole tree in its new state.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  UpdateActivityFlags(affected);
  for (Component* component : affected) component->SyncWithObject();
}

void SceneObject::UpdateActivityFlags(std::vector<Component*>& affected) {
  const bool active = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
  // What lies below depends on this object only through this flag, so an unchanged flag ends the
  // descent. A child switched off by itself stays inactive when its parent wakes, and its subtree
  // is skipped.
  if (std::exchange(m_activeInHierarchy, active) == active) return;
  Collect(affected);
  for (const auto& child : m_children) child->UpdateActivityFlags(affected);
}

SceneObject* SceneObject::root() {
  return m_parent ? m_parent->root() : this;
}

std::vector<SceneObject*> SceneObject::children() const {
  std::vector<SceneObject*> copy;
  copy.reserve(m_children.size());
  for (const auto& child : m_children) copy.push_back(child.get());
  return copy;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : m_children) {
    if (child->m_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name: for "panel/title", a first "panel" without a "title" does not end
    // the search, and the next "panel" is tried.
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Goes depth first, so a match deep below the first child wins over a second child of that name.
SceneObject* SceneObject::FindDeep(std::string_view name) const {
  for (const auto& child : m_children) {
    if (child->m_name == name) return child.get();
    if (SceneObject* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
  return this == ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == m_parent || isDestroyed()) return;
  // IsWithin is true for the object itself too, so this rules out both becoming its own parent and
  // a loop through a descendant.
  if (parent && (parent->isDestroyed() || parent->IsWithin(this))) {
    throw std::logic_error("'" + parent->m_name + "' cannot become the parent of '" + m_name + "'");
  }
  SceneObject* const oldParent = m_parent;
  // Read before leaving, while root() still leads to the old root, so that an object moved out of
  // a kept tree stays kept.
  m_keptAcrossScenes = root()->m_keptAcrossScenes;
  std::unique_ptr<SceneObject> owned = LeaveParent();
  m_parent = parent;
  siblings().push_back(std::move(owned));
  m_transform->MarkChanged();

  // The hooks run over a list made beforehand, with the object already in its new place but
  // activity not yet refreshed: OnParentChanged comes before any waking or disabling that the new
  // parent causes.
  for (Component* component : GetComponentsInChildren<Component>(true)) {
    if (!component->m_dying) component->Call(&Component::OnParentChanged);
  }
  RefreshActivity();
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  // Must come while m_parent is still set, so that the old ancestors get the new stamp; siblings()
  // below needs it as well.
  Touch();
  std::unique_ptr<SceneObject> owned = TakeOut(siblings(), this);
  m_parent = nullptr;
  return owned;
}

int SceneObject::siblingIndex() const {
  return static_cast<int>(FindOwner(siblings(), this) - siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (isDestroyed()) return;
  Children& all = siblings();
  index = std::clamp(index, 0, static_cast<int>(all.size()) - 1);
  if (all[index].get() == this) return;
  std::unique_ptr<SceneObject> owned = TakeOut(all, this);
  // The index counts in the list without this object, which makes it the final position: moving A
  // in A, B, C to 2 leaves B, C and then gives B, C, A.
  all.insert(all.begin() + index, std::move(owned));
  Touch();
  if (m_parent) m_parent->NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
  // Walks by index because a hook may add a component and so reallocate the list; the size is read
  // afresh each time.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (!m_components[i]->m_dying) m_components[i]->Call(&Component::OnChildrenChanged);
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  if (isDestroyed()) throw std::logic_error("A destroyed object cannot take a component");
  Component* const attached = component.get();
  attached->m_sceneObject = this;
  m_components.push_back(std::move(component));
  Touch();
  attached->SyncWithObject();
}

std::unique_ptr<Component> SceneObject::Detach(Component* component) {
  Touch();
  return TakeOut(m_components, component);
}

void SceneObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  // Component::DestroyNow refuses the object's current transform, so the new one has to take over
  // before the old is destroyed. The old one stays alive long enough to hand over its pose.
  Transform* const old = std::exchange(m_transform, transform.get());
  m_transform->m_sceneObject = this;
  m_components.insert(m_components.begin(), std::move(transform));
  if (old) {
    m_transform->CopyPoseFrom(*old);
    DestroyImmediate(old);
  }
  m_transform->MarkChanged();
  m_transform->SyncWithObject();
}

void SceneObject::DestroyNow() {
  if (std::exchange(m_dying, true)) return;
  const std::vector<Component*> doomed = GetComponentsInChildren<Component>(true);
  // Everything is disabled before the first OnDestroy runs, and nothing is marked destroyed until
  // all those hooks are done, so they can still reach each other's objects.
  for (Component* component : doomed) component->Disable();
  for (Component* component : doomed) {
    if (component->m_sceneObject->IsWithin(this)) {
      component->RunLastHooks();
    } else {
      component->SyncWithObject();  // A hook moved it to safety.
    }
  }
  // In that case the tree is already marked and has left with the object above, so it must not be
  // taken out again.
  if (isDestroyed()) return;  // A hook destroyed an object above this one.

  MarkTreeDestroyed();
  SceneObject* const oldParent = m_parent;
  FreeAtEndOfFrame(LeaveParent());
  if (oldParent) oldParent->NotifyChildrenChanged();
}

void SceneObject::MarkTreeDestroyed() {
  m_dying = true;
  m_activeInHierarchy = false;
  MarkDestroyed();
  // Those that the last hooks of others added have not had their own yet.
  for (Component* component : GetComponents<Component>()) {
    component->RunLastHooks();
    component->MarkDestroyed();
  }
  for (SceneObject* child : children()) child->MarkTreeDestroyed();
}

}  // namespace hueloom
