/*
 * Hands out parked items by parent and name, and instantiates the template when none is left.
 * OnPop and OnPushBack run on each handover, for new items as well as reused ones.
 */
#include "widgets/pool/special_obj_pool.h"

namespace hueloom {

Transform* SpecialObjectItem::GetParentTrans() {
  const SceneObject* const parent = sceneObject()->parent();
  return parent ? parent->transform() : nullptr;
}

ISpecialObjPoolItem* SpecialObjPool::GetItem(Transform* parent, const Template* recipe) {
  if (!parent || !recipe) return nullptr;
  Parked& parked = m_mainPool[parent->sceneObject()][recipe->name()];
  ISpecialObjPoolItem* item = nullptr;
  // Drops parked items that have been destroyed until a live one turns up; the loop's step also
  // removes that one from the list.
  for (; !item && !parked.empty(); parked.pop_back()) item = parked.back();

  if (!item) {
    SceneObject* const copy = recipe->Instantiate(parent->sceneObject());
    item = copy->GetComponent<ISpecialObjPoolItem>();
    if (!item) {
      Destroy(copy);
      return nullptr;
    }
  }
  item->OnPop();
  return item;
}

void SpecialObjPool::PushBack(ISpecialObjPoolItem* item) {
  if (!item) return;
  item->OnPushBack();
  if (const Transform* parent = item->GetParentTrans()) {
    // The key is the object's current name, so renaming an item would park it where GetItem
    // doesn't look.
    m_mainPool[parent->sceneObject()][item->GetSceneObject()->name()].emplace_back(item);
  }
}

void SpecialObjPool::PushBack(SceneObject* object) {
  if (object) PushBack(object->GetComponent<ISpecialObjPoolItem>());
}

}  // namespace hueloom
