/*
 * Tries the debugging helpers on a running interface: keys that open and close a window by name,
 * the frame rate display, and a row of the log list. Input goes in as typed text or taps, and
 * results are read back from window state, a screenshot or the row's own widgets.
 */
#include "engine/input/input.h"
#include "framework/debug/fps.h"
#include "framework/debug/log_text_item.h"
#include "framework/debug/ui_test_open.h"
#include "support/ui_test.h"
#include "support/window_commands.h"

namespace hueloom::test {
namespace {

using DebugAidsTest = UiTest;

TEST_F(DebugAidsTest, KeysOpenAndCloseAWindowByItsName) {
  auto* const opener = SceneObject::Create("opener")->AddComponent<UITestOpen>();
  const auto isShownAfter = [](const char* typed) {
    Input::PostText(typed);
    RunFrames(2);
    return IsWindowShown("Panel_Test");
  };
  opener->windowClass = "Test";
  EXPECT_TRUE(isShownAfter("A"));
  EXPECT_FALSE(isShownAfter("d"));
  // The namespace is part of the lookup: with a wrong one the same key opens nothing, and with the
  // right one it works again.
  opener->namespaceName = "elsewhere";
  EXPECT_FALSE(isShownAfter("a"));
  opener->namespaceName = "hueloom";
  EXPECT_TRUE(isShownAfter("a"));
}

TEST_F(DebugAidsTest, TheFrameRateShowsInRedAtTheTopRight) {
  SceneObject::Create("fps")->AddComponent<FPS>();
  RunSeconds(1);
  const Bitmap shot = TakeShot("fps");
  int redPoints = 0;
  // Walks 270 points along one line. Glyphs leave gaps between their strokes, so a handful of red
  // points is enough.
  for (float x = 810; x < 1080; ++x) redPoints += bool(Shows(shot, {x, 30}, Color{1, 0, 0}, 60));
  EXPECT_GT(redPoints, 10);
}

TEST_F(DebugAidsTest, ALogRowShowsItsLineAndReportsATapOnce) {
  Ref<LogTextItem> row;
  Ref<Text> label;
  Ref<Button> button;
  Show([&] {
    return kit::Nodes{kit::Value().Size(900, 100).As(label).Clickable().As(button).As("row", row)};
  });
  row->lb_log = label;
  row->btn = button;
  row->Init();
  // The second Init must not subscribe to the button again, or the single tap below would be
  // reported twice.
  row->Init();
  row->RefreshData(7, {1, LogLevel::Exception, "broken", "", DateTime(2024, 3, 7, 15, 4, 5)});
  // The row uses a twelve-hour clock, so 15:04:05 reads 03:04:05.
  EXPECT_EQ(label->text(), "[03:04:05] broken");
  EXPECT_EQ(label->color(), Gui::kRed);

  std::vector<int> tapped;
  row->btnHandler.Add([&](const LogTextItem* item) { tapped.push_back(item->index()); });
  TapNode("row");
  EXPECT_EQ(tapped, std::vector{7});
}

}  // namespace
}  // namespace hueloom::test
