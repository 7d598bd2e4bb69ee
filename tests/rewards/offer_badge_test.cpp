#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "rewards/offer/pop_reward_tip.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using OfferBadgeTest = UiTest;

// The ring runs down on its own: it asks for each of its frames, and for none once it has gone.
TEST_F(OfferBadgeTest, TheRingAsksForEachFrameUntilItHasRunDown) {
  Ref<PopRewardTip> tip;
  Show([&] { return kit::Nodes{PopRewardTip::Build(0).As(tip)}; });
  tip->Init({});
  RunSeconds(1);
  Frames::TakeDue();

  tip->Show(static_cast<float>(Time::time() + 2));
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "shown";
  RunSeconds(1);
  Frames::TakeDue();
  RunFrames();
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "running down";
  RunSeconds(3);
  Frames::TakeDue();
  RunFrames();
  EXPECT_EQ(Frames::TakeDue(), std::nullopt) << "gone";
}

}  // namespace
}  // namespace hueloom::test
