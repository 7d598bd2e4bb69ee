#pragma once

#include <string>
#include <vector>

#include "support/driver.h"
#include "support/error_capture.h"
#include "support/ui_driver.h"
#include "support/window_commands.h"

namespace hueloom {
class GalleryMainListItem;
}

namespace hueloom::test {

// The game of a player who has been through the first-puzzle guide, run until the daily wands are claimed
// and the gallery is at rest. The test fails if an error is logged that it does not take from `errors`.
// With `drawEveryFrame`, frames are drawn as on a screen.
class ReturningPlayer {
 public:
  explicit ReturningPlayer(Options options = {}, bool drawEveryFrame = false);
  ~ReturningPlayer();

  ErrorCapture errors;
  Driver driver;
};

// Waits for the reward window, taps its button, and waits for it to close.
void ClaimReward();

// The picture cells that lists are showing, from the top.
std::vector<GalleryMainListItem*> ShownPictureCells();

}  // namespace hueloom::test
