#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "support/driver.h"
#include "support/puzzle_player.h"
#include "support/ui_driver.h"
#include "support/window_commands.h"
#include "views/gallery/gallery_main_list_item.h"

namespace hueloom::test {

inline const std::string kMainView = "Panel_GameMainView";
inline const std::string kLoadingView = "Panel_SpecialJigsawGameLoading";
inline const std::string kPlayView = "Panel_SpecialJigsawGameView";
inline const std::string kFinishView = "Panel_SpecialJigsawFinishView";
inline const std::string kDetailView = "Panel_SpecialJigsawDetailView";

// The game in the hands of a player. No error may be logged while it runs.
class PlayJourney : public Driver {
 public:
  explicit PlayJourney(Options options = {.offline = true}) : Driver(std::move(options)) {}
  ~PlayJourney() { EXPECT_EQ(Log::errorCount(), 0); }
};

// Collects what the main view hands out by itself, until nothing covers it.
void UntilGallery();
// From the gallery, signs in with the first platform and waits for the first sync, back at the gallery.
void SignIn();
// From a first launch to the gallery, with the guide's one piece placed.
void SkipGuide();
// Scrolls the list that shows to the first picture that is wanted, taps it and answers its name.
std::string TapPicture(const std::function<bool(const std::string&)>& wanted);
void TapPicture(const std::string& name);

}  // namespace hueloom::test
