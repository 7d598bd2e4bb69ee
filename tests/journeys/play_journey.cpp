#include "journeys/play_journey.h"

#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "support/returning_player.h"

namespace hueloom::test {

void UntilGallery() {
  UntilWindow(kMainView);
  RunSeconds(2);
  while (IsWindowShown("RewardWindow") && !testing::Test::HasFatalFailure()) {
    ClaimReward();
    RunSeconds(1);
  }
}

void SignIn() {
  TapNode("menu_mine");
  RunSeconds(1);
  TapNode("loginBtn");
  UntilWindow("Panel_AccountLoginView");
  TapNode("btn_google");
  // The server answers in its own time, which a loaded machine stretches over more frames. Whatever the
  // sign-in brings, its toast among them, then has as long to pass as it always had.
  ASSERT_TRUE(RunUntil([] { return FindNode("oprerationBtn") != nullptr; }));
  RunSeconds(5);
  ASSERT_EQ(ShownWindows(), std::vector{kMainView});
}

void SkipGuide() {
  PlacePiece();
  TapNode(kPlayView + "/btn_back");
  UntilGallery();
}

std::string TapPicture(const std::function<bool(const std::string&)>& wanted) {
  const Vec2 window = Screen::size();
  const Rect inView = Rect::FromMinMax(window * Vec2(0, 0.2f), window * Vec2(1, 0.88f));
  for (int notches = 0; notches < 100; ++notches) {
    for (const GalleryMainListItem* cell : World::FindComponents<GalleryMainListItem>()) {
      std::string name = cell->GetPictureName();
      const Vec2 centre = WindowRect(RectTransform::Of(cell->sceneObject())).center();
      if (name.empty() || !wanted(name) || !inView.Contains(centre)) continue;
      Tap(centre);
      return name;
    }
    Wheel(inView.center(), -3);
    RunSeconds(0.6);
  }
  throw std::runtime_error("the list has no such picture");
}

void TapPicture(const std::string& name) {
  TapPicture([&](const std::string& candidate) { return candidate == name; });
}

}  // namespace hueloom::test
