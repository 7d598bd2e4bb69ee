/*
 * Checks the order of component hooks, when objects are destroyed, what a scene load leaves
 * standing, and how poses follow a parent. Probe components append the hooks they get to one
 * shared log, and tests compare that text whole, so a hook that is missing, doubled or out of turn
 * fails them. Reading the log also empties it, which parts one phase of a test from the next.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace hueloom {
namespace {

using SceneTest = test::EngineTest;
using test::RunFrames;

std::string g_log;

std::string TakeLog() {
  return std::exchange(g_log, {});
}

class Probe : public Component {
 public:
  Action onUpdate;
  Action onDestroy;

 private:
  void Note(const char* hook) const { g_log += name() + "." + hook + " "; }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    if (onDestroy) onDestroy();
  }
  void Update() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
};

Probe* AddProbe(const char* name, SceneObject* parent = nullptr) {
  return SceneObject::Create(name, parent)->AddComponent<Probe>();
}

TEST_F(SceneTest, ATemplateWakesOnlyWhenBuiltAndDestroyWaitsForTheEndOfTheFrame) {
  const Template recipe("Test/a", [](SceneObject* root) {
    root->AddComponent<Probe>();
    AddProbe("b", root);
    g_log += "built ";
  });
  const Ref<SceneObject> root = Template::Find("Test/a")->Instantiate();
  const Ref<Probe> child = root->Find("b")->GetComponent<Probe>();
  // The whole tree is built before any hook runs; then each object wakes and is enabled before the
  // next, the parent first.
  EXPECT_EQ(TakeLog(), "built a.wake a.enable b.wake b.enable ");

  Destroy(root);
  EXPECT_TRUE(child);
  // The second frame adds nothing to the log: the objects go at the end of the first, both
  // disabled before either is destroyed.
  RunFrames(2);

  EXPECT_EQ(TakeLog(), "a.first b.first a.update b.update a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(child);
  EXPECT_EQ(World::objectCount(), 0);
}

TEST_F(SceneTest, HooksMayDestroyOrThrowWithoutHarmingTheFrame) {
  Probe* const first = AddProbe("a");
  SceneObject* const parent = SceneObject::Create("parent");
  Probe* const victim = AddProbe("b", parent);
  AddProbe("c");
  RunFrames();
  TakeLog();

  // While b is being destroyed, its callback destroys the parent around it; b must still get each
  // hook just once.
  victim->onDestroy = [parent] { DestroyImmediate(parent); };
  // Destroys an object whose turn is still to come, then its own, then throws. So b gets no
  // update, the error is logged once, and c still updates in both frames.
  first->onUpdate = [=] {
    DestroyImmediate(victim->sceneObject());
    DestroyImmediate(first->sceneObject());
    throw std::runtime_error("expected");
  };
  RunFrames(2);

  EXPECT_EQ(TakeLog(), "a.update b.disable b.destroy a.disable a.destroy c.update c.update ");
  EXPECT_EQ(Log::errorCount(), 1);
  EXPECT_EQ(World::objectCount(), 1);
}

TEST_F(SceneTest, ASingleLoadSparesOnlyWhatIsKept) {
  const Scene scene("Next",
                    [](SceneObject* stage) { AddProbe("new", SceneObject::Create("holder", stage)); });
  const Ref<Probe> kept = AddProbe("kept", SceneObject::Create("keeper"));
  const Ref<Probe> dropped = AddProbe("dropped");
  World::KeepAcrossScenes(kept->sceneObject());

  Scene::LoadNow("Next", SceneLoadMode::Additive);
  EXPECT_TRUE(dropped);
  Scene::Load("Next");
  RunFrames();

  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  // The two are kept and the probe of the second load; the one loaded additively went along with
  // dropped.
  EXPECT_EQ(World::FindComponents<Probe>().size(), 2u);
  EXPECT_EQ(World::Find("holder/new")->path(), "holder/new");
}

TEST_F(SceneTest, WorldPosesAndRevisionsFollowTheParent) {
  SceneObject* const root = SceneObject::Create("root");
  Transform* const parent = SceneObject::Create("parent", root)->transform();
  Transform* const child = SceneObject::Create("child", parent->sceneObject())->transform();
  child->SetLocalPosition({1, 0, 0});
  ASSERT_EQ(child->position(), Vec3(1, 0, 0));

  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale(2);
  // Turned by 90 degrees about z, (1, 0, 0) becomes (0, 1, 0), and the scale of 2 makes it (0, 2,
  // 0). The position was read once before, so a value remembered from then would fail.
  EXPECT_LT(glm::distance(child->position(), Vec3(0, 2, 0)), 1e-5f);

  const auto before = root->revision();
  // Setting the same value again is no change, while the child leaving its parent alters the
  // revision of the root above it.
  child->SetLocalPosition({1, 0, 0});
  EXPECT_EQ(root->revision(), before);
  child->SetParent(nullptr, true);
  EXPECT_NE(root->revision(), before);
  EXPECT_LT(glm::distance(child->localPosition(), Vec3(0, 2, 0)), 1e-5f);
  EXPECT_NEAR(child->localEulerAngles().z, 90, 1e-3);
  EXPECT_THROW(root->SetParent(parent->sceneObject()), std::logic_error);
}

TEST(Euler, AnglesSurviveTheRoundTrip) {
  for (const Vec3 angles : {Vec3(30, 200, 75), Vec3(350, 10, 180), Vec3(0, 0, 270)}) {
    // The angles themselves are compared, not the rotation, so 200 must come back as 200 and not
    // as -160.
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
  }
}

}  // namespace
}  // namespace hueloom
