/*
 * Shows the game's windows in two languages and checks that their labels fit their boxes and their
 * text keys are translated. A puzzle is played first, which brings up the windows that belong to
 * its course; the test then walks the registered window classes and opens those not yet seen, by
 * an entry in kOpeners or else by type. Inspect is the common path: it waits for the window,
 * records its name in `seen`, takes a shot and checks the texts.
 */
#include <map>
#include <set>

#include "app/data/data_helper.h"
#include "framework/window/ui_manager.h"
#include "rewards/achievements/detail/panel_achievement_info.h"
#include "rewards/achievements/toast/achievement_toast.h"
#include "support/puzzle_player.h"
#include "support/returning_player.h"
#include "support/ui_test.h"
#include "views/common/message_box.h"
#include "views/common/panel_common_down_pop_view.h"
#include "views/common/panel_common_tip_view.h"
#include "views/common/panel_loading_mask.h"
#include "views/guide/new_user_guide_manager.h"
#include "views/level/jigsaw_ui_bridge.h"
#include "widgets/text/localization_agent.h"

namespace hueloom::test {
namespace {

// How the game opens the windows that show nothing of their own accord. All others are shown by type.
const std::map<std::string, Action> kOpeners = {
    {"AchievementToast", [] { AchievementToast::ShowView(AchievementCategroy::Fun, 2, 1); }},
    {"Panel_AchievementInfo", [] { Panel_AchievementInfo::ShowView(107); }},
    {"Panel_CommonTipView", [] { Panel_CommonTipView::ShowView("Picture will be ready soon", 2); }},
    {"Panel_LoadingMask", [] { Panel_LoadingMask::ShowView(true, true, 0.1f, 0, 0.6f); }},
    {"Panel_MessageBox",
     [] {
       MessageBox::Show(LocalizeText("No Internet Connection"), LocalizeText("Please try again later."), {},
                        {});
     }},
    {"Panel_CommonDownPopView",
     [] {
       Panel_CommonDownPopView::ShowView({"Sure to Delete?", "Delete", "Cancel"});
     }},
};

// Measures what the layout made of the text, not the string itself. With a tolerance of 1, a
// layout 101 wide passes in a box 100 wide and one of 102 fails.
void ExpectTextFits(const Text& label) {
  constexpr float kTolerance = 1;
  const TextLayout layout = label.LayOut();
  // A label with no glyphs has nothing to measure, and back() below needs at least one.
  if (layout.glyphs.empty()) return;
  const Vec2 box = label.rectTransform()->size();
  EXPECT_LE(layout.size.x, box.x + kTolerance);
  EXPECT_LE(layout.size.y, box.y + kTolerance);
  // A last glyph with no offset into the text stands for no character of it, the sign of a text
  // cut short.
  EXPECT_NE(layout.glyphs.back().character.offset, std::string_view::npos) << "it is cut off";
  EXPECT_GE(layout.fontSize, theme::kCaptionSize);
}

class AllWindows : public testing::TestWithParam<const char*> {
 protected:
  void Inspect(const std::string& name) {
    UntilWindow(name);
    RunSeconds(0.4);
    seen.insert(name);
    TakeShot(name + "_" + GetParam());

    const bool isEnglish = GetParam() == std::string("English");
    for (const BaseWindow* window : UIManager::Instance()->GetAllShownWindows()) {
      // Other windows may be shown at the same time and are passed over here.
      if (ShortTypeName(typeid(*window)) != name) continue;
      for (const Text* label : window->GetComponentsInChildren<Text>()) {
        SCOPED_TRACE(label->sceneObject()->path() + ": " + label->text());
        ExpectTextFits(*label);
      }
      for (const LocalizationAgent* agent : window->GetComponentsInChildren<LocalizationAgent>(true)) {
        const std::string& key = agent->textKey;
        // In English a text may equal its key, so a lookup that returns the key counts as a
        // missing translation in the other language only.
        EXPECT_TRUE(isEnglish || key.empty() || LocalizeText(key) != key)
            << name << " lacks a text for: " << key;
      }
    }
  }

  void InspectTheWindowsOfAPuzzle() {
    const SpecialJigsawGameLevelClickArgs tap{
        DataHelper::GetGenericPicData(NewUserGuideManager::NewUserGuide_PicName), nullptr};
    JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLevelClick.Raise(tap);
    Inspect("Panel_SpecialJigsawGameLoading");
    UntilPlayable();
    Inspect("Panel_SpecialJigsawGameView");
    PlacePieces(RemainingPieces());
    UntilWindow("Panel_SpecialJigsawFinishView");
    RunSeconds(3);
    Inspect("Panel_SpecialJigsawFinishView");
    TapNode("Panel_SpecialJigsawFinishView/continue_btn");
    UntilWindow("Panel_GameMainView");
    RunSeconds(3);
    // The same tap as above, now on a finished picture, leads to the detail view instead of the
    // loading view.
    JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLevelClick.Raise(tap);
    Inspect("Panel_SpecialJigsawDetailView");
  }

  static void CloseAllButTheMainView() {
    for (BaseWindow* window : UIManager::Instance()->GetAllShownWindows()) {
      if (ShortTypeName(typeid(*window)) != "Panel_GameMainView")
        UIManager::Instance()->DestroyWindow(window);
    }
    RunFrames(2);
  }

  // Names inspected so far. GoogleTest makes a new fixture for each test, so each language starts
  // with an empty set.
  std::set<std::string> seen;
};

TEST_P(AllWindows, ShowWithEveryTextTranslatedAndInsideItsBox) {
  Options options;
  options.language = GetParam();
  ReturningPlayer player(options);
  // Must come before the loop: it fills `seen`, so the windows of the puzzle's course are not
  // opened again outside it.
  InspectTheWindowsOfAPuzzle();

  for (const WindowClass* windowClass : WindowClass::All()) {
    const std::string name = windowClass->name();
    if (seen.contains(name)) continue;
    CloseAllButTheMainView();
    if (const auto opener = kOpeners.find(name); opener != kOpeners.end()) {
      opener->second();
    } else {
      UIManager::Instance()->ShowWindow(windowClass->type());
    }
    Inspect(name);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, AllWindows, testing::Values("English", "ChineseSimplified"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hueloom::test
