/*
 * Runs tweens and sequences on simulated time and checks one animated number and a log of
 * callbacks. The fixture's tweens belong to its owner object, read and write the number through
 * two lambdas, and are linear, so a value expected midway is plain arithmetic. Each callback
 * appends its word and a space, which makes the log show both order and repeats.
 */
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace hueloom {
namespace {

using test::RunFrames;
using test::RunSeconds;

class TweenTest : public test::EngineTest {
 protected:
  Tween To(float target, float duration) {
    const auto get = [this] { return value; };
    const auto set = [this](float next) { value = next; };
    return TweenTo(owner.get(), get, set, target, duration).SetEase(Ease::Linear);
  }
  Action Note(std::string word) {
    return [this, word = std::move(word)] { log += word + " "; };
  }

  std::unique_ptr<Object> owner = std::make_unique<Object>();
  float value = 0;
  std::string log;
};

TEST_F(TweenTest, ATrackTakesItsStartValueWhenItStarts) {
  // The second track runs from 1.5 s to 2.5 s and is halfway at 2 s. The 5 shows that it started
  // from the 10 it found then, not from the 0 at the time it was built.
  Sequence(owner.get())
      .Append(To(10, 1).OnComplete(Note("up")))
      .AppendInterval(0.5f)
      .AppendCallback(Note("between"))
      .Append(Sequence(owner.get()).Append(To(0, 1)).AppendCallback(Note("inner")))
      .OnComplete(Note("done"));

  RunSeconds(2);
  EXPECT_NEAR(value, 5, 1e-3);
  RunSeconds(0.5);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(log, "up between inner done ");
  EXPECT_FALSE(Tweens::IsTweening(owner.get()));
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  // A restarted lap goes back to the first start value: at 2.5 s it is halfway from 0 to 4, not
  // from 8 to 4.
  Sequence(owner.get()).AppendCallback(Note("lap")).Append(To(4, 1)).Append(To(8, 1)).SetLoops(2);
  RunSeconds(2.5);
  EXPECT_NEAR(value, 2, 1e-3);
  RunSeconds(2);
  EXPECT_EQ(log, "lap lap ");

  // Starts from the 8 left above. At 3.5 s the second lap is running backwards, halfway from 4 to
  // 8; at 5.5 s the third is halfway from 4 to 0.
  Sequence(owner.get()).Append(To(4, 1)).Append(To(0, 1)).SetLoops(Tween::kForever, LoopType::Yoyo);
  RunSeconds(3.5);
  EXPECT_NEAR(value, 6, 1e-3);
  RunSeconds(2);
  EXPECT_NEAR(value, 2, 1e-3);
}

TEST_F(TweenTest, CompleteRunsInnerCallbacksOnlyOnRequest) {
  for (const bool withCallbacks : {false, true}) {
    // Complete moves the value at once, so the second pass aims at 2. The sequence's own
    // OnComplete runs in both passes.
    Sequence(owner.get())
        .Append(To(value + 1, 1))
        .AppendCallback(Note("inner"))
        .OnComplete(Note("done"))
        .Complete(withCallbacks);
  }
  RunSeconds(2);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(log, "done inner done ");
}

TEST_F(TweenTest, ASequenceMayCompleteItselfFromACallback) {
  const Sequence sequence(owner.get());
  // The rest of the sequence runs inside this callback, and must not run a second time when it
  // returns.
  sequence.AppendCallback([&] { sequence.Complete(true); }).Append(To(3, 1)).AppendCallback(Note("inner"));
  sequence.OnComplete(Note("done"));
  RunSeconds(2);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(log, "inner done ");
}

TEST_F(TweenTest, NothingRunsOnceACallbackHasDestroyedTheOwner) {
  const Tween other = To(100, 1).OnComplete(Note("other"));
  Sequence(owner.get())
      .AppendCallback([this] { owner.reset(); })
      .AppendCallback(Note("inner"))
      .OnComplete(Note("done"));
  RunFrames();
  // Taken after the frame in which the owner died, as the other tween may have moved before that.
  const float atDeath = value;
  RunSeconds(2);

  EXPECT_EQ(value, atDeath);
  EXPECT_EQ(log, "");
  EXPECT_FALSE(other.isActive());
}

TEST_F(TweenTest, ASequenceOutlivesTheTargetOfOneTrack) {
  SceneObject* const target = SceneObject::Create("target");
  // The sequence belongs to the owner and only its track to the target, so losing the target must
  // not stop "done".
  Sequence(owner.get()).Append(TweenScale(target->transform(), 2, 1)).OnComplete(Note("done"));
  RunFrames();
  Destroy(target);
  RunSeconds(1);
  EXPECT_EQ(log, "done ");
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhilePaused) {
  Time::SetTimeScale(0);
  DelayedCall(owner.get(), 0.1f, Note("game"));
  // The delay adds to the call's own time: 0.4 + 0.1 is 0.5 s, or 30 frames at 60 a second.
  DelayedCall(owner.get(), 0.1f, Note("real")).SetDelay(0.4f).SetRealTime();
  RunFrames(29);
  EXPECT_EQ(log, "");
  RunFrames();
  EXPECT_EQ(log, "real ");
}

TEST(Ease, KnownPoints) {
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 0.1464f, 1e-4);
  // Near the peak of the overshoot, a tenth beyond the end value.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3);
  // A quarter of the way from 1 to 5.
  EXPECT_FLOAT_EQ(Curve::Linear({{0, 1}, {2, 5}}).Evaluate(0.5f), 2);
}

}  // namespace
}  // namespace hueloom
