#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace hueloom {

class Canvas;
class RectTransform;

// A component that is no canvas but is sorted together with its window's canvases.
class IRenderOrder {
 public:
  virtual ~IRenderOrder() = default;

  virtual int sortingOrder() const = 0;
  virtual void SetSortingOrder(int order) = 0;
};

// Tree and depth tools of the window frame. A missing target makes a call do nothing and answer null.
// "Under" an object includes the object itself.
struct UITools {
  template <class T>
  static T* GetOrAddComponent(SceneObject* object) {
    return object ? object->GetOrAddComponent<T>() : nullptr;
  }

  // A path from the target, else the first match of the same search in each child in turn.
  static Transform* FindDeepChild(const Transform* target, std::string_view childName);
  template <class T>
  static T* FindDeepChild(const Transform* target, std::string_view childName) {
    const Transform* const found = FindDeepChild(target, childName);
    return found ? found->GetComponent<T>() : nullptr;
  }

  static void AddChildToTarget(Transform* target, Transform* child, bool resetPosition,
                               bool setLayerFromParent);
  static void SetLayer(Transform* target, int layer);
  static void SetLayer(Transform* target, std::string_view layerName);
  static void FillInCanvas(RectTransform* rect);

  // The canvases under `target`, by ascending sorting order.
  static void GetSortedPanel(SceneObject* target, bool includeInactive, std::vector<Canvas*>& panelList);
  static void GetRenderOrderObj(SceneObject* target, bool includeInactive, bool sort,
                                std::vector<Canvas*>& panelList, std::vector<IRenderOrder*>& renderOrderList);
  static SceneObject* GetPanelDepthMaxMin(SceneObject* target, bool isMax, bool includeInactive);
  // -1 when there is nothing to sort.
  static int GetTargetMaxPanelDepth(SceneObject* obj, bool includeInactive);
  // Numbers everything sortable from `minDepth` upwards, keeping its order.
  static void SetTargetMinPanelDepth(SceneObject* target, int minDepth);
  // The window's "_WindowBg", made behind its content when it has none.
  static SceneObject* AddBgColliderToTarget(SceneObject* target, bool isTransparent, bool& isNew,
                                            float alpha);
};

}  // namespace hueloom
