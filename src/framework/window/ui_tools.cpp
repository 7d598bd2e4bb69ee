/*
 * Finds and arranges objects in a window's tree, and reads or renumbers the sorting orders of its
 * canvases and effects. GetRenderOrderObj collects both kinds. The search for the lowest or
 * highest canvas, which also places the mask, uses its canvas list alone, while the two depth
 * methods merge both kinds into one ascending list through SortablesUnder.
 */
#include "framework/window/ui_tools.h"

#include <algorithm>

#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace hueloom {
namespace {

constexpr const char* kMaskName = "_WindowBg";

// Lets canvases and effects share one list. `order` is a copy taken when the list is built;
// calling setOrder does not update it.
struct Sortable {
  int order;
  std::function<void(int)> setOrder;
};

// The canvases and effects under `target`, by ascending order; a canvas comes before an effect of its order.
std::vector<Sortable> SortablesUnder(SceneObject* target, bool includeInactive) {
  std::vector<Canvas*> canvases;
  std::vector<IRenderOrder*> effects;
  UITools::GetRenderOrderObj(target, includeInactive, false, canvases, effects);

  std::vector<Sortable> sortables;
  const auto add = [&](auto* item) {
    sortables.push_back({item->sortingOrder(), [item](int order) { item->SetSortingOrder(order); }});
  };
  std::ranges::for_each(canvases, add);
  std::ranges::for_each(effects, add);
  // The sort must be stable: canvases were added first, and that alone keeps them ahead of effects
  // with an equal order.
  std::ranges::stable_sort(sortables, {}, &Sortable::order);
  return sortables;
}

}  // namespace

Transform* UITools::FindDeepChild(const Transform* target, std::string_view childName) {
  if (!target || childName.empty()) return nullptr;
  Transform* found = target->Find(childName);
  // Goes depth first: with A/x/Icon and B/Icon below the target, a search for "Icon" finds the one
  // under A, although it lies deeper.
  for (int i = 0; !found && i < target->childCount(); ++i) found = FindDeepChild(target->child(i), childName);
  return found;
}

void UITools::AddChildToTarget(Transform* target, Transform* child, bool resetPosition,
                               bool setLayerFromParent) {
  if (!target || !child) return;
  child->SetParent(target);
  // Done after SetParent, because these values are relative to the new parent.
  if (resetPosition) {
    child->SetLocalScale(1);
    child->SetLocalPosition(Vec3(0));
    child->SetLocalRotation(kNoRotation);
  }
  if (setLayerFromParent) SetLayer(child, target->sceneObject()->layer());
}

void UITools::SetLayer(Transform* target, int layer) {
  if (target) target->sceneObject()->SetLayerRecursively(layer);
}

void UITools::SetLayer(Transform* target, std::string_view layerName) {
  if (!layerName.empty()) SetLayer(target, Layers::Named(layerName));
}

void UITools::FillInCanvas(RectTransform* rect) {
  if (rect) rect->Stretch();
}

void UITools::GetSortedPanel(SceneObject* target, bool includeInactive, std::vector<Canvas*>& panelList) {
  std::vector<IRenderOrder*> effects;
  GetRenderOrderObj(target, includeInactive, true, panelList, effects);
}

void UITools::GetRenderOrderObj(SceneObject* target, bool includeInactive, bool sort,
                                std::vector<Canvas*>& panelList,
                                std::vector<IRenderOrder*>& renderOrderList) {
  // For a null target both lists keep what the caller passed in; otherwise their old contents are
  // replaced.
  if (!target) return;
  panelList = target->GetComponentsInChildren<Canvas>(includeInactive);
  renderOrderList = target->GetComponentsInChildren<IRenderOrder>(includeInactive);
  if (!sort) return;
  std::ranges::stable_sort(panelList, {}, &Canvas::sortingOrder);
  std::ranges::stable_sort(renderOrderList, {}, &IRenderOrder::sortingOrder);
}

SceneObject* UITools::GetPanelDepthMaxMin(SceneObject* target, bool isMax, bool includeInactive) {
  std::vector<Canvas*> canvases;
  GetSortedPanel(target, includeInactive, canvases);
  if (canvases.empty()) return nullptr;
  return (isMax ? canvases.back() : canvases.front())->sceneObject();
}

int UITools::GetTargetMaxPanelDepth(SceneObject* obj, bool includeInactive) {
  const std::vector<Sortable> sortables = SortablesUnder(obj, includeInactive);
  // The last entry has the highest order. A result below -1 is raised to -1, so orders of -5 and
  // -3 answer the same as an empty list.
  return sortables.empty() ? -1 : std::max(-1, sortables.back().order);
}

void UITools::SetTargetMinPanelDepth(SceneObject* target, int minDepth) {
  // Closes gaps and splits ties: with a minDepth of 10, orders 0, 5 and 5 become 10, 11 and 12.
  // Inactive objects are numbered too. The list is complete before the first write, so new numbers
  // cannot disturb the sequence.
  for (const Sortable& sortable : SortablesUnder(target, true)) sortable.setOrder(minDepth++);
}

SceneObject* UITools::AddBgColliderToTarget(SceneObject* target, bool isTransparent, bool& isNew,
                                            float alpha) {
  isNew = false;
  if (!target) return nullptr;
  // An existing mask is returned as it is; isTransparent and alpha matter only when one is
  // created.
  if (const Transform* existing = FindDeepChild(target->transform(), kMaskName))
    return existing->sceneObject();

  // The mask goes inside the canvas with the lowest order, as its first sibling, so that it is
  // drawn before the rest of that canvas. Without a canvas it goes directly under the target.
  SceneObject* const lowest = GetPanelDepthMaxMin(target, false, true);
  RectTransform* const mask = RectTransform::Create(kMaskName, lowest ? lowest : target);
  mask->SetAsFirstSibling();
  FillInCanvas(mask);
  mask->sceneObject()->AddComponent<Image>()->SetColor(Color::Black().WithAlpha(isTransparent ? 0 : alpha));
  isNew = true;
  return mask->sceneObject();
}

}  // namespace hueloom
