/*
 * Brings a game up for a test and handles its reward window and gallery cells. The constructor and
 * ClaimReward() run the game until each awaited state is reached. Logged errors are compared only
 * in the destructor.
 */
#include "support/returning_player.h"

#include <algorithm>

#include "app/state/game_prefs.h"
#include "engine/ui/canvas.h"
#include "framework/window/ui_manager.h"
#include "rewards/reward_window/reward_window.h"
#include "views/gallery/gallery_main_list_item.h"

namespace hueloom::test {

// `errors` is declared before `driver`, so it already exists when the game is constructed.
ReturningPlayer::ReturningPlayer(Options options, bool drawEveryFrame)
    : driver(std::move(options), drawEveryFrame) {
  GamePrefs::SetBool("SpecialJigsawGuide_HasFinish", true);
  UntilWindow("Panel_GameMainView");
  RunSeconds(1);
  if (IsWindowShown("RewardWindow")) ClaimReward();
}

ReturningPlayer::~ReturningPlayer() {
  // Closed before the check, so that errors logged while closing count as well.
  driver.Close();
  EXPECT_EQ(errors.Take(), std::vector<std::string>());
}

void ClaimReward() {
  UntilWindow("RewardWindow");
  const RewardWindow* const window = UIManager::Instance()->GetWindow<RewardWindow>();
  ASSERT_TRUE(RunUntil([&] { return window->AniStage() == RewardWindowAnimationStage::CanClick; }));
  TapNode("btn_claim");
  ASSERT_TRUE(RunUntil([&] { return !window->IsShown(); }));
}

std::vector<GalleryMainListItem*> ShownPictureCells() {
  std::vector<GalleryMainListItem*> cells =
      UIManager::Instance()->Root()->GetComponentsInChildren<GalleryMainListItem>();
  // Cells not in use are dropped before sorting by data index.
  std::erase_if(cells, [](const GalleryMainListItem* cell) { return !cell->isUsing(); });
  std::ranges::sort(cells, {}, &GalleryMainListItem::dataIndex);
  return cells;
}

}  // namespace hueloom::test
