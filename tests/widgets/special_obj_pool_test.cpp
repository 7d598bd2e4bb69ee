/*
 * Checks that the shared pool hands returned objects out again, last one first, and only to the
 * parent they hang under.
 */
#include "widgets/pool/special_obj_pool.h"

#include "support/engine_test.h"

namespace hueloom::test {
namespace {

using SpecialObjPoolTest = EngineTest;

TEST_F(SpecialObjPoolTest, ItemsComeBackLastFirstUnderTheirOwnParent) {
  const Template cell("Test/cell", [](SceneObject* root) { root->AddComponent<SpecialObjectItem>(); });
  const Template bare("Test/bare", [](SceneObject*) {});
  SpecialObjPool& pool = *SpecialObjPool::Instance();
  Transform* const list = SceneObject::Create("list")->transform();
  const auto take = [&](Transform* parent) { return pool.GetItem(parent, &cell)->GetSceneObject(); };

  SceneObject* const items[] = {take(list), take(list), take(list)};
  for (SceneObject* item : items) pool.PushBack(item);
  EXPECT_FALSE(items[1]->activeSelf());
  // Destroying the item on top of the pile means the pool must skip it, so the next takes give
  // items 1 and then 0.
  DestroyImmediate(items[2]);

  EXPECT_NE(take(SceneObject::Create("list")->transform())->parent(), list->sceneObject());
  EXPECT_EQ(pool.GetItem(list, &bare), nullptr);
  EXPECT_EQ(pool.GetItem(nullptr, &cell), nullptr);
  EXPECT_EQ(take(list), items[1]);
  EXPECT_TRUE(items[1]->activeSelf());
  EXPECT_EQ(take(list), items[0]);

  // Moved away from the list before its return, the item no longer belongs to it.
  items[0]->SetParent(nullptr);
  pool.PushBack(items[0]);
  EXPECT_NE(take(list), items[0]);
}

}  // namespace
}  // namespace hueloom::test
