/*
 * Takes one achievement through three processes: the first puzzle is played, its reward is claimed
 * in a process that kills itself, and the test's own process then looks at what was kept. Memory
 * dies with each child, so the last stage rests on saved data.
 */
#include <csignal>

#include "journeys/play_journey.h"
#include "support/achievement_test.h"

namespace hueloom::test {
namespace {

TEST(AchievementJourney, TheFirstPuzzleToastsAndIsPaidOnceEvenIfTheGameIsKilled) {
  InFreshProcess([] {
    PlayJourney game;
    UntilPlayable();
    PlacePieces(RemainingPieces());
    UntilWindow("AchievementToast");
    EXPECT_EQ(TextOf("AchievementToast/txt_title"), "Puzzle Connoisseur");
    EXPECT_EQ(TextOf("AchievementToast/txt_describe"), "Complete 1 puzzle");
    RunSeconds(1.6);
    TakeShot("achievement_first_puzzle");
    UntilWindow(kFinishView);
    EXPECT_EQ(std::vector({Counter(101), Counter(112), Counter(117), Counter(302)}),
              std::vector({1, 1, 1, 14}));
  });

  const int status = InFreshProcess(
      [] {
        PlayJourney game;
        UntilGallery();
        OpenAchievements();
        TakeShot("achievement_first_claim");
        TapNode("AchievementItem3/btn_main");
        // SIGKILL runs no handler or destructor, so the claim must be saved by the time the tap
        // returns.
        std::raise(SIGKILL);
      },
      false);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  PlayJourney game;
  UntilGallery();
  EXPECT_EQ(Wands(), 3 + 1);
  OpenAchievements();
  EXPECT_EQ(TextOf("AchievementItem3/txt_progress"), "1/3");
  // A second tap opens the details and pays nothing: still 4 wands and one claim.
  TapNode("AchievementItem3/btn_main");
  UntilWindow("Panel_AchievementInfo");
  EXPECT_EQ(std::pair(Wands(), Claimed(103)), std::pair(3 + 1, 1));
}

}  // namespace
}  // namespace hueloom::test
