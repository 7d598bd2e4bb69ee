#include <random>

#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "journeys/play_journey.h"
#include "journeys/soak.h"
#include "support/error_capture.h"

namespace hueloom::test {
namespace {

class Monkey {
 public:
  explicit Monkey(unsigned seed) : m_random(seed) {}

  void Act() {
    const int roll = Below(100);
    if (roll < 35) {
      TapAButton();
    } else if (roll < 55) {
      Tap(Anywhere());
    } else if (roll < 70) {
      Drag(Anywhere(), Anywhere(), 0.02 * Below(10));
    } else if (roll < 82) {
      // Up from the strip, if there is one.
      Drag({Anywhere().x, 0.93f * static_cast<float>(Screen::height())}, Anywhere(), 0.1);
    } else if (roll < 90) {
      Wheel(Anywhere(), static_cast<float>(Below(9) - 4));
    } else if (roll < 96) {
      Back();
    } else if (roll < 97) {
      Application::SetPaused(true);
      RunFrames(2);
      Application::SetPaused(false);
    } else {
      RunSeconds(0.7);
    }
  }

  // Gets to the gallery as a player would: by the back key, or where that does nothing, by the obvious
  // button.
  bool FindsTheWayOut() {
    constexpr const char* kExits[] = {"btn_claim", "closeBtn", "continue_btn", "btn_back"};
    for (int attempt = 0; attempt < 60; ++attempt) {
      RunSeconds(2);
      if (ShownWindows() == std::vector{kMainView}) return true;
      if (FindNode("hideNumberGuide")) Tap(WindowRect(FindNode("showNumberItem")).center());
      const auto exit =
          std::ranges::find_if(kExits, [](const char* name) { return FindNode(name) != nullptr; });
      if (attempt % 2 == 0 || exit == std::end(kExits)) {
        Back();
      } else {
        Tap(WindowRect(FindNode(*exit)).center());
      }
    }
    return false;
  }

 private:
  int Below(int limit) { return static_cast<int>(m_random() % limit); }
  Vec2 Anywhere() {
    return {static_cast<float>(Below(Screen::width())), static_cast<float>(Below(Screen::height()))};
  }

  // Random points alone would seldom get past the first dialog.
  void TapAButton() {
    const std::vector<Button*> buttons = World::FindComponents<Button>();
    if (buttons.empty()) return;
    Tap(WindowRect(RectTransform::Of(buttons[Below(static_cast<int>(buttons.size()))]->sceneObject()))
            .center());
  }

  std::mt19937 m_random;
};

class SoakMonkey : public testing::TestWithParam<int> {};

TEST_P(SoakMonkey, NeitherBreaksTheGameNorGetsTrapped) {
  constexpr int kActionsARound = 250;
  ErrorCapture errors;
  const Driver game;
  SkipGuide();
  // The monkey may confirm the quit dialog; only the frame loop would heed that, and this is not it.
  Monkey monkey(GetParam());
  for (int round = 0; round < SoakCount(2, 50); ++round) {
    for (int action = 0; action < kActionsARound; ++action) monkey.Act();
    ASSERT_TRUE(monkey.FindsTheWayOut())
        << "round " << round << ": " << testing::PrintToString(ShownWindows());
    ASSERT_EQ(errors.Take(), std::vector<std::string>()) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakMonkey, testing::Range(SoakCount(4, 0), 8));

}  // namespace
}  // namespace hueloom::test
