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

// Where a text of each tool stands: the two tabs, then the options and the overlay's details, each opened
// from its tab and closed again.
std::vector<Rect> PlacesOfTheTools() {
  std::vector<std::optional<Rect>> places = {Gui::Find("FPS:60.0"), Gui::Find("Options")};
  TapGui("Options");
  places.push_back(Gui::Find("Close"));
  TapGui("Close");
  TapGui("FPS:60.0");
  places.push_back(Gui::Find("Console"));
  TapGui("FPS:60.0");
  std::vector<Rect> found;
  found.reserve(places.size());
  for (const std::optional<Rect>& place : places) found.push_back(place.value());
  return found;
}

// The tools keep their places in the screen's own lengths: on a window made smaller, or made larger, each one
// stands where it would have stood had the game started at that size, whatever sizes came between, and the
// tools that were closed meanwhile open there too.
TEST(DebugTools, TheToolsKeepTheirPlacesThroughResizes) {
  ReturningPlayer player(Debugging());
  const Vec2 size(Screen::size());
  const char* const tools[] = {"FPS tab", "Options tab", "options", "details"};
  const std::vector<Rect> before = PlacesOfTheTools();

  for (const float ratio : {0.5f, 0.8f, 1.25f}) {
    for (const Vec2i other : {Vec2i(500, 900), Vec2i(580, 1000), Vec2i(520, 940)}) {
      Screen::SetSize(other);
      RunFrames(2);
    }
    Screen::SetSize(Vec2i(glm::round(size * ratio)));
    RunFrames(2);
    const std::vector<Rect> after = PlacesOfTheTools();
    // Within its window, a text moves by a pixel or two as padding and font are rounded at each scale.
    for (size_t tool = 0; tool < before.size(); ++tool) {
      EXPECT_NEAR(after[tool].x, before[tool].x * ratio, 3) << tools[tool] << " at " << ratio;
      EXPECT_NEAR(after[tool].y, before[tool].y * ratio, 3) << tools[tool] << " at " << ratio;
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
  EXPECT_EQ(PlacesOfTheTools(), before);
}

// A tool dragged by its edge stays where it was put, and keeps that place in the screen's lengths.
TEST(DebugTools, ADraggedToolKeepsWhereItWasPut) {
  ReturningPlayer player(Debugging());
  const Vec2 size(Screen::size());
  const Rect start = Gui::Find("Options").value();
  const Vec2 by(100, 200);
  Press(start.min() - Vec2(4));
  MoveTo(start.min() - Vec2(4) + by, 0.5);
  Release();
  RunFrames(2);
  EXPECT_FALSE(Gui::Find("Close")) << "the drag pressed the button";
  const Rect dragged{start.x + by.x, start.y + by.y, start.width, start.height};
  EXPECT_EQ(Gui::Find("Options"), dragged);

  Screen::SetSize(Vec2i(glm::round(size * 0.5f)));
  RunFrames(2);
  const std::optional<Rect> smaller = Gui::Find("Options");
  ASSERT_TRUE(smaller);
  EXPECT_NEAR(smaller->x, dragged.x * 0.5f, 3);
  EXPECT_NEAR(smaller->y, dragged.y * 0.5f, 3);
  Screen::SetSize(Vec2i(size));
  RunFrames(2);
  EXPECT_EQ(Gui::Find("Options"), dragged);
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
