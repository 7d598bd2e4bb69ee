/*
 * Checks cameras, mesh colliders, line renderers and particle systems against numbers that follow
 * from simple geometry or timing. Tests place components on new scene objects, change a few
 * settings and query the result. The particle test also advances time, so its steps depend on
 * their order.
 */
#include "engine/core/frames.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

using RenderComponentsTest = EngineTest;

template <class T>
T* AddAt(Vec3 position) {
  T* component = SceneObject::Create("object")->AddComponent<T>();
  component->transform()->SetLocalPosition(position);
  return component;
}

TEST_F(RenderComponentsTest, RaysAndScreenPointsAgreeWithTheProjection) {
  auto* camera = AddAt<Camera>({1, 2, -10});
  camera->transform()->SetLocalEulerAngles({10, -5, 20});
  const Vec3 point(2, -1, 3);
  for (bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreenPoint(point);
    const Vec4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * Vec4(point, 1);
    // The division by w brings clip space to -1..1, then half plus 0.5 to 0..1, so 0 lands
    // mid-screen.
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w * 0.5f + 0.5f) * camera->pixelSize(), Vec2(screen)), 0.01f);
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, point)), point), 0.001f);
  }
}

TEST_F(RenderComponentsTest, ARayHitsTheNearestEnabledColliderOfItsLayers) {
  auto* back = AddAt<MeshCollider>({0, 0, 5});
  auto* front = AddAt<MeshCollider>({0, 0, 2});
  back->mesh = front->mesh = Mesh::Quad();
  // Widened, back reaches x = 1, where front does not.
  back->transform()->SetLocalScale(4);
  back->sceneObject()->SetLayer(3);
  // The default ray meets front at z = 2 before back at z = 5.
  EXPECT_EQ(MeshCollider::Raycast({})->collider, front);
  EXPECT_FLOAT_EQ(MeshCollider::Raycast({}, Layers::Mask(3))->distance, 5);
  EXPECT_EQ(MeshCollider::Raycast({.origin = {1, 0, 0}})->collider, back);
  front->SetEnabled(false);
  EXPECT_EQ(MeshCollider::Raycast({})->collider, back);
  // Starting past both quads, the ray must not report what lies behind it.
  EXPECT_FALSE(MeshCollider::Raycast({.origin = {0, 0, 6}}));
}

TEST_F(RenderComponentsTest, ABakedLoopKeepsItsWidthAroundCorners) {
  auto* line = AddAt<LineRenderer>({7, 7, 0});
  // The repeated corner makes a segment of no length, which has no direction of its own.
  line->positions = {{0, 0, 0}, {0, 2, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
  line->loop = true;
  line->width = 0.5f;
  Mesh* mesh = Mesh::Create();
  line->BakeMesh(*mesh, *AddAt<Camera>({0, 0, -10}));
  // Half the width, 0.25, lies outside the corner at 0, 0; the object's own position of 7, 7 does
  // not enter the mesh.
  EXPECT_LT(glm::distance(mesh->bounds().min(), Vec3(-0.25f, -0.25f, 0)), 1e-4f);
  // Only the loop's closing edge runs here, covering y from -0.25 to 0.25: -0.2 hits, 0.3 misses.
  EXPECT_TRUE(mesh->Raycast({1, -0.2f, -1}, {0, 0, 1}));
  EXPECT_FALSE(mesh->Raycast({1, 0.3f, -1}, {0, 0, 1}));
}

TEST_F(RenderComponentsTest, ParticlesEmitForTheDurationAndThenDieOut) {
  auto* system = AddAt<ParticleSystem>({0, 0, 0});
  system->settings = {.burst = 5, .rate = 20, .duration = 0.5f, .lifetime = {1, 1}};
  system->Play();
  // The burst is out before any frame has run.
  EXPECT_EQ(system->particleCount(), 5);
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "a system that plays asks for its frames";
  RunSeconds(0.8);
  EXPECT_EQ(DueAfterFrame(), 0.0) << "and so do particles that live on";
  EXPECT_FALSE(system->isPlaying());
  // 5 from the burst plus 20 * 0.5 from the rate; at 0.8 s none has reached its lifetime of 1 s.
  EXPECT_NEAR(system->particleCount(), 15, 1);
  EXPECT_EQ(system->mesh->vertices().size(), 4u * system->particleCount());
  // At 1.6 s even a particle emitted at 0.5 s is past its end at 1.5 s.
  RunSeconds(0.8);
  EXPECT_FALSE(system->IsAlive());
  EXPECT_TRUE(system->mesh->indices().empty());
  EXPECT_EQ(DueAfterFrame(), std::nullopt) << "a system that has died out lets the loop rest";
}

}  // namespace
}  // namespace hueloom::test
