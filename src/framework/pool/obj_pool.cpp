/*
 * Hands out scene objects by template and takes them back, keeping idle ones in a stack under the
 * template's address. Get writes that address into the instance's item component, and Release
 * reads it there to find the right stack.
 */
#include "framework/pool/obj_pool.h"

#include <algorithm>

namespace hueloom {

SceneObject* ObjPool::Get(const Template* from) {
  if (!from) return nullptr;
  SinglePool& idle = m_bigPool[IdOf(from)];
  std::erase(idle, nullptr);

  SceneObject* object = nullptr;
  if (idle.empty()) {
    object = from->Instantiate();
  } else {
    object = idle.back();
    idle.pop_back();
  }

  IObjPoolItem* item = object->GetComponent<IObjPoolItem>();
  if (!item) item = object->AddComponent<ObjectPoolItem>();
  item->SetParentInstanceID(IdOf(from));
  item->OnGet();
  return item->GetSceneObject();
}

bool ObjPool::Release(SceneObject* object) {
  IObjPoolItem* const item = object ? object->GetComponent<IObjPoolItem>() : nullptr;
  if (!item) return false;
  SinglePool& idle = m_bigPool[item->ParentInstanceID()];
  item->OnRelease();
  // OnRelease is virtual and may destroy the object, which must then not be stored.
  if (object->isDestroyed()) return false;
  // Stored twice, it would be handed to two users.
  if (std::count(idle.begin(), idle.end(), object) == 0) idle.push_back(object);
  return true;
}

void ObjPool::Clear() {
  for (const auto& [id, idle] : m_bigPool) Clear(id);
}

void ObjPool::Clear(TemplateId instanceId) {
  const auto found = m_bigPool.find(instanceId);
  if (found == m_bigPool.end()) return;
  // The stack is emptied first, so destruction that reaches back into the pool cannot disturb this
  // loop. The key stays, so Exist remains true.
  for (SceneObject* object : std::exchange(found->second, {})) Destroy(object);
}

}  // namespace hueloom
