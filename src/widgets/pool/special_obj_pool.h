#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace hueloom {

// The role of a component that SpecialObjPool hands out.
class ISpecialObjPoolItem {
 public:
  virtual ~ISpecialObjPoolItem() = default;

  virtual SceneObject* GetSceneObject() = 0;
  // Null for a root.
  virtual Transform* GetParentTrans() = 0;
  virtual void OnPop() = 0;
  virtual void OnPushBack() = 0;
};

// An item that is active while it is out of the pool.
class SpecialObjectItem : public Component, public ISpecialObjPoolItem {
 public:
  void OnPop() override { sceneObject()->SetActive(true); }
  void OnPushBack() override { sceneObject()->SetActive(false); }
  Transform* GetParentTrans() override;
  SceneObject* GetSceneObject() override { return sceneObject(); }
};

// Reuses UI items by parent and template name, last in first out. A parked item stays under its parent, which
// owns it. The pool does not know what is out: return each item once, under its own name. Main thread only.
class SpecialObjPool : public Singleton<SpecialObjPool> {
 public:
  // Null without a parent or a template, or when the template's root has no item component.
  ISpecialObjPoolItem* GetItem(Transform* parent, const Template* recipe);

  // An item without a parent is not parked.
  void PushBack(ISpecialObjPoolItem* item);
  void PushBack(SceneObject* object);

 private:
  using Parked = std::vector<Ref<ISpecialObjPoolItem>>;

  // A new parent may get the address of a dead one, whose items read as null by then.
  std::map<const SceneObject*, std::map<std::string, Parked>> m_mainPool;
};

}  // namespace hueloom
