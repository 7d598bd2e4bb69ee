#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "widgets/list/template_shape.h"

namespace hueloom {

// Shared, so that a cell can tell the very payload that it drew last from an equal one.
using SampleData = std::shared_ptr<const std::any>;

// Optional, on the root of a SampleCell's template: draws the payload.
class SampleCellMono : public Component {
 public:
  int mIndex = 0;

  virtual void SampleInit(SceneObject* instance) { obj = instance; }
  virtual void OnObjVisibleChanged(bool /*isShow*/) {}
  virtual void RefreshData(const SampleData& /*data*/) {}
  virtual bool ignoreSameData() const { return true; }
  // The container has moved to this cell.
  virtual void MoveToPosCB() {}

  void SetData(int index, const SampleData& data);

 protected:
  SampleData mOldData;
  Ref<SceneObject> obj;
};

// A container's idle instances. They stay in its content, and go with it.
class SamplePool {
 public:
  SceneObject* pop(const Template& type, SceneObject* parent);
  void push(const Template& type, SceneObject* instance) { mMap[&type].push_back(instance); }
  // A template that fills its parent follows the viewport.
  Vec2 SizeOf(const Template& type);
  void SetViewportSize(Vec2 size) { m_viewportSize = size; }

 private:
  Vec2 m_viewportSize{0};
  std::map<const Template*, std::vector<Ref<SceneObject>>> mMap;
  std::map<const Template*, TemplateShape> m_shapes;
};

// One entry of a SampleContainer. Places are measured rightwards and downwards from the content's top left.
class SampleCell {
 public:
  void init(const Template* objTemplate, SampleData data);
  // Without a size it is as large as its template.
  void setSize(Vec2 size) { mSize = size; }
  Vec2 getSize() const;
  Vec2 getPos() const { return mRect.min(); }
  int getIndex() const { return mIndex; }
  const SampleData& getData() const { return mObjData; }
  // Shows at the next refreshIfVisible.
  void SetObjData(SampleData data) { mObjData = std::move(data); }
  SceneObject* ObjInstance() const { return mObjInstance; }
  bool IsShow() const { return mIsShow; }
  bool getDisplayState() const { return mObjInstance && mObjInstance->activeSelf(); }
  void refreshIfVisible();

  // The rest is for the container. A copy of a cell that is shown forgets the instance in setPool.
  void setPool(std::shared_ptr<SamplePool> pool);
  void setIndex(int index) { mIndex = index; }
  void setRect(float x, float t);
  void setAnchor(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) { m_anchoring = {anchorMin, anchorMax, pivot}; }
  // Has an instance if it overlaps the mask; touching is not enough.
  void display(const Rect& maskRect, RectTransform* parent);
  void moveToPosCallback();
  void clear();

 private:
  struct Anchoring {
    Vec2 min{0, 1};
    Vec2 max{0, 1};
    Vec2 pivot{0, 1};
  };

  SampleCellMono* mono() const;
  void Show(RectTransform* parent);
  void Hide();
  void SetInstanceActive(bool active);

  Rect mRect;
  SampleData mObjData;
  Ref<const Template> mObjTemplate;
  Ref<SceneObject> mObjInstance;
  std::shared_ptr<SamplePool> mPool;
  std::optional<Vec2> mSize;
  Anchoring m_anchoring;
  int mIndex = 0;
  bool mIsShow = false;
};

}  // namespace hueloom
