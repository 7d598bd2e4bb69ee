#include <algorithm>
#include <thread>

#include "app/data/data_helper.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "rewards/wands/prop_types.h"
#include "support/puzzle_player.h"
#include "support/returning_player.h"
#include "support/ui_test.h"
#include "views/gallery/gallery_main_list_item.h"

namespace hueloom::test {
namespace {

void TapGui(const std::string& text) {
  const std::optional<Rect> area = Gui::Find(text);
  if (!area) throw std::runtime_error("no control shows " + text);
  Tap(area->center());
  RunFrames(3);
}

void PressConsoleKey() {
  Input::PostKey(Key::Console);
  RunFrames(3);
}

Options Debugging() {
  Options options;
  options.debug = true;
  return options;
}

TEST(DebugTools, AreOutOfAPlayersReach) {
  ReturningPlayer player;
  PressConsoleKey();
  EXPECT_FALSE(Gui::Find(""));
  EXPECT_FALSE(IsWindowShown("Panel_Test"));
}

TEST(DebugTools, OptionsChangeTheRunningGame) {
  ReturningPlayer player(Debugging());
  TakeShot("debug_tabs");
  const std::vector<std::string> windows = ShownWindows();
  TapGui("Options");
  EXPECT_TRUE(Gui::Find("当前PaintAll状态: 关闭\n当前系统语言: English\n"));
  TakeShot("debug_options");

  TapGui("开启或关闭PaintAll");
  EXPECT_FALSE(GlobalData::HideDebugFlag());
  EXPECT_TRUE(Gui::Find("当前PaintAll状态: 开启"));
  TapGui("活跃天数加10天");
  EXPECT_EQ(GlobalData::activeDayCount(), 11);
  EXPECT_TRUE(Gui::Find("当前玩家活跃天数: 11"));
  TapGui("系统时间加3天");
  TapGui("系统时间减1天");
  EXPECT_EQ(GlobalData::activeDateCount(), 2);
  GlobalData::SetUserGroupId(500);
  TapGui("重置用户GroupId");
  EXPECT_LT(GlobalData::UserGroupId(), 100);
  ASSERT_GT(DataHelper::GetPropCount(PropType::Wand), 0);
  TapGui("清空所有魔法棒");
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Wand), 0);
  RunSeconds(1);
  EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Wand), 0);
  EXPECT_EQ(ShownWindows(), windows) << "a tap reached the gallery behind the console";

  TapGui("修改系统语言");
  UntilWindow("Panel_LanguageTest");
  EXPECT_FALSE(Gui::Find("修改系统语言"));
  TapNode("Panel_LanguageTest/Basque");
  EXPECT_EQ(GamePrefs::GetString("_GameTest_GameLanguage"), "Basque");
  TakeShot("debug_languages");
  Tap({630, 1100});
  EXPECT_FALSE(IsWindowShown("Panel_LanguageTest"));

  PressConsoleKey();
  EXPECT_TRUE(Gui::Find("修改系统语言"));
}

TEST(DebugTools, TheOverlayListsTheLogAndTheDevice) {
  ReturningPlayer player(Debugging());
  std::jthread([] { Log::Write(LogLevel::Exception, "the loom jammed\nat row 12", "a worker"); }).join();
  player.errors.Take();
  TapGui("FPS:60.0");
  TapGui("the loom jammed");
  EXPECT_TRUE(Gui::Find("at row 12") && Gui::Find("a worker"));
  TakeShot("debug_log");
  TapGui("Error [1]");
  EXPECT_FALSE(Gui::Find("] the loom jammed"));
  TapGui("Clear");
  EXPECT_TRUE(Gui::Find("Error [0]") && !Gui::Find("a worker"));

  const std::pair<const char*, const char*> pages[] = {{"Memory", "已占用内存："},
                                                       {"System", "显卡类型：OpenGL ES"},
                                                       {"Screen", "分辨率：648 x 1152"},
                                                       {"Environment", "productName：Hueloom"},
                                                       {"Quality", "图形质量：Medium"}};
  for (const auto& [tab, fact] : pages) {
    TapGui(tab);
    EXPECT_TRUE(Gui::Find(fact)) << tab;
    TakeShot(std::string("debug_") + tab);
  }
  TapGui("降低一级图形质量");
  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_TRUE(Gui::Find("[最低]"));
}

// The tools keep their places in the screen's own lengths: on a window made smaller, or made larger, each one
// stands where it would have stood had the game started at that size, whatever sizes came between.
TEST(DebugTools, TheToolsKeepTheirPlacesThroughResizes) {
  ReturningPlayer player(Debugging());
  const Vec2 size(Screen::size());
  const std::vector<std::string> tools = {"FPS:60.0", "Options"};
  std::vector<Rect> before;
  for (const std::string& tool : tools) before.push_back(Gui::Find(tool).value_or(Rect()));
  ASSERT_EQ(std::ranges::count(before, Rect()), 0);

  for (const float ratio : {0.5f, 0.8f, 1.25f}) {
    for (const Vec2i other : {Vec2i(500, 900), Vec2i(580, 1000), Vec2i(520, 940)}) {
      Screen::SetSize(other);
      RunFrames(2);
    }
    Screen::SetSize(Vec2i(glm::round(size * ratio)));
    RunFrames(2);
    // Within its window, a text moves by a pixel or two as padding and font are rounded at each scale.
    for (size_t tool = 0; tool < tools.size(); ++tool) {
      const std::optional<Rect> area = Gui::Find(tools[tool]);
      ASSERT_TRUE(area) << tools[tool] << " at " << ratio;
      EXPECT_NEAR(area->x, before[tool].x * ratio, 3) << tools[tool] << " at " << ratio;
      EXPECT_NEAR(area->y, before[tool].y * ratio, 3) << tools[tool] << " at " << ratio;
    }
  }

  // Back at the first size after many, each stands exactly where it stood.
  for (int round = 0; round < 8; ++round) {
    for (const Vec2i other : {Vec2i(500, 900), Vec2i(580, 1000), Vec2i(520, 940), Vec2i(560, 980)}) {
      Screen::SetSize(other);
      RunFrames(1);
    }
  }
  Screen::SetSize(Vec2i(size));
  RunFrames(2);
  for (size_t tool = 0; tool < tools.size(); ++tool)
    EXPECT_EQ(Gui::Find(tools[tool]), before[tool]) << tools[tool];
}

TEST(DebugTools, ThePuzzleToolsActOnTheBoard) {
  ReturningPlayer player(Debugging());
  EXPECT_FALSE(FindNode("toolsInGameView"));
  TapNode(ShownPictureCells().at(1)->rectTransform());
  UntilPlayable();
  TakeShot("debug_puzzle");
  TapNode("btn_AO");
  EXPECT_FALSE(PJigsawController::Instance()->aoObj->activeSelf());
  TapNode("finishTestBtn");
  UntilWindow("Panel_SpecialJigsawFinishView");
  EXPECT_FALSE(FindNode("toolsInGameView"));
}

}  // namespace
}  // namespace hueloom::test
