#include "framework/pool/particle_effect.h"
#include "engine/core/frames.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

using ParticleEffectTest = EngineTest;

// What a frame of the effect leaves for the loop: it asks for frames while its particles live, and puts its
// object away in the first frame after they have died out.
TEST_F(ParticleEffectTest, AsksForFramesUntilItsParticlesHaveDiedOutAndThenPutsItselfAway) {
  SceneObject* object = SceneObject::Create("effect");
  auto* effect = object->AddComponent<ParticleEffect>();
  auto* system = SceneObject::Create("sparks", object)->AddComponent<ParticleSystem>();
  system->settings = {.burst = 5, .rate = 20, .duration = 0.5f, .lifetime = {0.5f, 0.5f}};
  RunFrames();
  Frames::TakeDue();

  effect->Play();
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "played";
  RunSeconds(0.5);
  Frames::TakeDue();
  RunFrames();
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "alive";
  EXPECT_TRUE(object->activeSelf());
  RunSeconds(1);
  EXPECT_FALSE(object->activeSelf()) << "died out";
  Frames::TakeDue();
  RunFrames();
  EXPECT_EQ(Frames::TakeDue(), std::nullopt);
}

}  // namespace
}  // namespace hueloom::test
