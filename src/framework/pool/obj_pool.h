#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace hueloom {

// Names a template for as long as it exists.
using TemplateId = std::uintptr_t;

// The component by which a pooled object remembers its template.
class IObjPoolItem {
 public:
  virtual ~IObjPoolItem() = default;

  virtual SceneObject* GetSceneObject() = 0;
  virtual void OnGet() = 0;
  virtual void OnRelease() = 0;
  virtual TemplateId ParentInstanceID() const = 0;
  virtual void SetParentInstanceID(TemplateId id) = 0;
};

// The usual one, added to instances that bring none: the object is active while it is in use.
class ObjectPoolItem : public Component, public IObjPoolItem {
 public:
  SceneObject* GetSceneObject() override { return sceneObject(); }
  void OnGet() override { sceneObject()->SetActive(true); }
  void OnRelease() override { sceneObject()->SetActive(false); }
  TemplateId ParentInstanceID() const override { return m_parentId; }
  void SetParentInstanceID(TemplateId id) override { m_parentId = id; }

 private:
  TemplateId m_parentId = 0;
};

// Idle instances of templates, a stack for each. They stay where they were in the scene tree, and one that is
// destroyed there simply drops out. Main thread only.
class ObjPool : public Singleton<ObjPool> {
 public:
  // The instance released last, else a new one without a parent. Null for no template.
  SceneObject* Get(const Template* from);
  // False for an object that has no IObjPoolItem. Releasing one twice stores it once.
  bool Release(SceneObject* object);
  bool Exist(const Template* from) const { return m_bigPool.contains(IdOf(from)); }

  // These destroy idle instances only.
  void Clear();
  void Clear(TemplateId instanceId);
  void Clear(const Template* from) { Clear(IdOf(from)); }

 private:
  using SinglePool = std::vector<Ref<SceneObject>>;

  static TemplateId IdOf(const Template* from) { return reinterpret_cast<TemplateId>(from); }

  std::map<TemplateId, SinglePool> m_bigPool;
};

}  // namespace hueloom
