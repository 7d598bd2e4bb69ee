/*
 * Advances animator states and a skeleton by known times and compares the poses with values worked
 * out by hand.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "support/engine_test.h"

namespace hueloom {
namespace {

using AnimatorTest = test::EngineTest;

TEST_F(AnimatorTest, AStateEndsOnItsLastPoseAndHandsOver) {
  float value = -1;
  Animator* const animator = SceneObject::Create("animated")->AddComponent<Animator>();
  animator->AddState({.name = "Empty"});
  animator->AddState({.name = "Show",
                      .tracks = {{Curve::Linear({{0, 0}, {1, 8}}), [&](float next) { value = next; }}},
                      .next = "Empty"});

  // Starts a quarter of the way in, where the line from 0 to 8 stands at 2. Advancing by 0 applies
  // that pose without moving on.
  animator->Play("Show", 0.25f);
  animator->Advance(0);
  EXPECT_FLOAT_EQ(value, 2);
  test::RunSeconds(1);
  EXPECT_EQ(value, 8);
  EXPECT_TRUE(animator->IsInState("Empty"));
}

TEST(Skeleton, ChildBonesCarrySkinnedSpritesThroughALoop) {
  const SkeletonData rig{
      .bones = {{.name = "arm"}, {.name = "hand", .parent = "arm", .position = {10, 0}}},
      .slots = {{.name = "glove", .bone = "hand", .sprite = "plain", .size = {2, 2}}},
      .clips = {{"wave", {{"arm", BoneChannel::Rotation, Curve::Linear({{0, 0}, {1, 180}})}}}},
      .skins = {{"default", {}}, {"winter", {{"glove", "mitten"}}}}};
  Skeleton skeleton(rig);
  int laps = 0;
  skeleton.onComplete.Add([&] { ++laps; });
  skeleton.SetSkin("winter");
  skeleton.Play("wave", true);
  // One and a half turns of a one-second loop: one lap is complete and the arm stands at 90
  // degrees, which carries the hand from (10, 0) to (0, 10).
  skeleton.Advance(1.5f);

  const Skeleton::Quad quad = skeleton.BuildQuads().at(0);
  EXPECT_EQ(laps, 1);
  EXPECT_EQ(quad.sprite, "mitten");
  // The middle of two opposite corners is the centre of the quad.
  EXPECT_LT(glm::distance((quad.corners[0] + quad.corners[2]) / 2.0f, Vec2(0, 10)), 1e-4f);
}

}  // namespace
}  // namespace hueloom
