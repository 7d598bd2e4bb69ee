/*
 * Drives the shared windows as a player would, with taps, the back key and elapsed time, and
 * checks what stays on screen and which callbacks run. The fixture starts a phone with an
 * offscreen window and collects the callbacks' words in one string, so a single comparison covers
 * both their order and their number. The later tests turn to the simple settings window and to how
 * server values and the player's own choices combine.
 */
#include "app/config/server_config.h"
#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "app/startup/data_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/window/ui_manager.h"
#include "support/gestures.h"
#include "support/scripted_native.h"
#include "support/ui_driver.h"
#include "support/window_commands.h"
#include "views/common/message_box.h"
#include "views/common/panel_base_loading.h"
#include "views/common/panel_common_down_pop_view.h"
#include "views/common/panel_common_tip_view.h"
#include "views/common/panel_loading_mask.h"
#include "views/common/panel_top_mask_window.h"
#include "views/settings/panel_simple_setting_view.h"
#include "views/settings/ui_config_helper.h"
#include "widgets/text/localization_agent.h"

namespace hueloom::test {
namespace {

// A point near the left edge, about halfway down the window, where a tap meets the backdrop and no
// button.
constexpr Vec2 kBackdrop{20, 600};

// The phone is a member and so is running before the constructor body loads the data.
class CommonWindows : public testing::Test {
 protected:
  // The data manager brings the texts.
  CommonWindows() { DataManager::Instance()->Init(); }

  // The node must be on screen, as a missing one is not checked for.
  static std::string TextOf(std::string_view path) {
    return FindNode(path)->GetComponentInChildren<Text>()->text();
  }
  // The returned action refers to the fixture and keeps just the pointer to its word, which suits
  // string literals.
  Action Note(const char* what) {
    return [this, what] { heard += what; };
  }

  TestPhone phone{RuntimePlatform::Android,
                  WindowOptions{.size = Vec2i(648, 1152), .offscreen = true, .drawEveryFrame = false}};
  std::string heard;
};

TEST(FormatText, LeavesAloneWhatItCannotFill) {
  // Values are put in once and not scanned again, so the argument {0} survives as text. Doubled
  // braces come out as single ones.
  EXPECT_EQ(FormatText("{1} of {0}, {{0}}", {"a", "{0}"}), "{0} of a, {0}");
  // An index without an argument, a name instead of a number and a brace that is not closed are
  // all copied through.
  EXPECT_EQ(FormatText("{2} {x} {0 {", {"a"}), "{2} {x} {0 {");
}

TEST_F(CommonWindows, AToastIsReplacedOnlyOnPurposeAndGoesByItself) {
  Panel_CommonTipView::ShowView("first", 2);
  RunSeconds(1);
  // Gives way to the toast that is already up, whereas ShowView() below replaces it.
  Panel_CommonTipView::CheckToShowView("dropped");
  EXPECT_EQ(TextOf("Panel_CommonTipView/tip"), "first");

  // A negative duration selects the default, which ends between 2.3 and 2.5 seconds. The
  // replacement also gets a timer of its own, since the first toast's would have run out after one
  // more second.
  Panel_CommonTipView::ShowView("second", -1);
  RunSeconds(2.3);
  EXPECT_EQ(TextOf("Panel_CommonTipView/tip"), "second");
  RunSeconds(0.2);
  EXPECT_FALSE(IsWindowShown("Panel_CommonTipView"));
}

TEST_F(CommonWindows, ATouchEndsAToastOnlyAfterTwoSeconds) {
  Panel_CommonTipView::ShowView("long", 5);
  // The taps land at about 1.1 and 2.2 seconds. Just the second is late enough to close the toast,
  // well before its five seconds are over.
  for (const bool staysShown : {true, false}) {
    RunSeconds(1.1);
    Tap(kBackdrop);
    EXPECT_EQ(IsWindowShown("Panel_CommonTipView"), staysShown);
  }
}

// The bar asks for its frames while it is behind, and for none while it waits for the next target.
TEST_F(CommonWindows, AtRestTheLoadingBarRunsToEachTargetAndFinishesOnce) {
  Panel_BaseLoading* const loading = UIManager::Instance()->ShowWindow<Panel_BaseLoading>();
  int finished = 0;
  loading->onFinish = [&] { ++finished; };
  RunSeconds(1);
  loading->SetTargetProgress(50);
  // At 60 frames a second, three seconds would take 180 frames. A count below 120 shows that the
  // bar stopped asking for them once it had reached its target.
  const int toHalf = RunSecondsAtRest(3);
  EXPECT_EQ(finished, 0);
  EXPECT_LT(toHalf, 120) << "it rests at half";
  loading->SetTargetProgress(100);
  RunSecondsAtRest(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(CommonWindows, TheBusyMaskOffersAWayOutAndThenGivesUp) {
  // The close button is due after one second, so it is missing at 0.9 and can be tapped at 1.1.
  Panel_LoadingMask::ShowView(true, true, 1, 10, 0.6f);
  RunSeconds(0.9);
  EXPECT_FALSE(FindNode("btn_close"));
  RunSeconds(0.2);
  TapNode("btn_close");
  EXPECT_FALSE(IsWindowShown("Panel_LoadingMask"));

  // The first show's timer must not close the second.
  Panel_LoadingMask::ShowView(true, false, 0, 12, 0.6f);
  // The first mask's ten seconds would end about 8.9 seconds into this one, so a leftover timer
  // would show up here. The second mask's own limit of 12 falls between the two checks.
  RunSeconds(11.5);
  EXPECT_TRUE(IsWindowShown("Panel_LoadingMask"));
  RunSeconds(1);
  EXPECT_FALSE(IsWindowShown("Panel_LoadingMask"));

  // With no time limit given, the last argument makes the return from a pause close the mask.
  Panel_LoadingMask::ShowView(false, false, 0, 0, 0.6f, true);
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_FALSE(IsWindowShown("Panel_LoadingMask"));
}

TEST_F(CommonWindows, TheTopMaskBlocksUntilItsLastHolderLetsGo) {
  MessageBox::Show("Title", "", Note("ok"), {});
  UntilWindow("Panel_MessageBox");
  // Closing with no holder must not count. If it did, the two opens and one close below would come
  // to zero and the tap would get through.
  Panel_TopMaskWindow::CloseTopMask();
  Panel_TopMaskWindow::OpenTopMask();
  Panel_TopMaskWindow::OpenTopMask();
  Panel_TopMaskWindow::CloseTopMask();
  // The box is still open under the mask, but its button cannot be reached.
  EXPECT_THROW(TapNode("btn2_ok"), std::runtime_error);

  // Releases the second of the two holds, so the same tap now works.
  Panel_TopMaskWindow::CloseTopMask();
  TapNode("btn2_ok");
  EXPECT_EQ(heard, "ok");
}

TEST_F(CommonWindows, AMessageBoxAnswersAtTheClickAndAgainOnceGone) {
  // A case pairs the words heard right after the click with those heard once the box is gone. The
  // close button and the back key share one callback and have no later one.
  const struct {
    Action close;
    const char* atOnce;
    const char* inTheEnd;
  } cases[] = {
      {[] { TapNode("btn2_ok"); }, "ok", "ok,later"},
      {[] { TapNode("btn2_no"); }, "no", "no,never"},
      {[] { TapNode("closeBtn"); }, "back", "back"},
      {[] { Back(), Back(); }, "back", "back"},
  };
  for (const auto& [close, atOnce, inTheEnd] : cases) {
    heard.clear();
    MessageBox::Show({.title = "Title",
                      .onOkClick = Note("ok"),
                      .onNoClick = Note("no"),
                      .onAndroidOrBackClcik = Note("back"),
                      .onOkClick_later = Note(",later"),
                      .onNoClick_later = Note(",never")});
    UntilWindow("Panel_MessageBox");
    // The backdrop must not answer for the player: a callback run here would put an extra word
    // before the expected one.
    Tap(kBackdrop);
    close();
    EXPECT_EQ(heard, atOnce);
    RunSeconds(1);
    EXPECT_EQ(heard, inTheEnd);
  }
}

TEST_F(CommonWindows, AMessageBoxCanLeadToTheNext) {
  // Runs from the later callback, when the first box is gone. The new box must therefore survive
  // the closing of the old one.
  const Action showNext = [this] { MessageBox::ShowWith1Button("Next", "", Note("next"), {}); };
  MessageBox::Show({.title = "First", .onOkClick_later = showNext});
  UntilWindow("Panel_MessageBox");
  TapNode("btn2_ok");
  RunSeconds(1);
  TapNode("btn1_ok");
  EXPECT_EQ(heard, "next");
}

TEST_F(CommonWindows, TheSheetAnswersExactlyOnce) {
  const Action ways[] = {[] { TapNode("okBtn"); }, [] { TapNode("noBtn"); }, [] { Tap(kBackdrop); }, Back};
  for (const Action& close : ways) {
    Panel_CommonDownPopView::ShowView(
        {.title = "Sure?", .action = [this](bool yes) { heard += yes ? "y" : "n"; }});
    UntilWindow("Panel_CommonDownPopView");
    close();
    // A second way out right after the first must add no further answer. The four rounds give one
    // y for the ok button and an n for each of the other three.
    Back();
    RunSeconds(0.5);
    EXPECT_FALSE(IsWindowShown("Panel_CommonDownPopView"));
  }
  EXPECT_EQ(heard, "ynnn");
}

TEST_F(CommonWindows, SimpleSettingsStoreASwitchBeforeAnnouncingIt) {
  UIBridge::onSettingValueChanged.Add([this](const SettingValueChangedArgs& args) {
    EXPECT_EQ(args.settingType, SettingValueChangedArgs::SettingType::music);
    // Reads the stored switch from inside the announcement, so a value stored too late would be
    // heard as the old one.
    heard += UIConfigHelper::GetMusicSwitch() ? "on " : "off ";
  });
  UIManager::Instance()->ShowWindow<Panel_SimpleSettingView>();
  UntilWindow("Panel_SimpleSettingView");
  EXPECT_FALSE(FindNode("longPressItem"));

  TapNode("musicItem");
  EXPECT_TRUE(FindNode("musicItem/disableObj"));
  TapNode("musicItem");
  EXPECT_EQ(heard, "off on ");
}

TEST_F(CommonWindows, SimpleSettingsClickTheSoundRowOnlyWhenItTurnsSoundOn) {
  UIManager::Instance()->ShowWindow<Panel_SimpleSettingView>();
  UntilWindow("Panel_SimpleSettingView");
  // The sound starts switched on, so the first tap turns it off in silence and the second turns it
  // on with a click.
  for (const bool isOn : {false, true}) {
    TapNode("soundItem");
    EXPECT_EQ(SoundManager::Instance()->IsSoundPlaying("UI_Click_Button"), isOn);
    RunSeconds(1);
  }
}

TEST_F(CommonWindows, TheServerSteersTheSwitchesThatThePlayerHasNotSet) {
  // The config must be listening before the values are delivered below.
  ServerConfig::Instance()->Init();
  EXPECT_FALSE(UIConfigHelper::GetLongPressSwitch());
  const std::map<std::string, std::string> config = {{"set_show_num_initail", "off"},
                                                     {"test_func_long_press_piece", "B"}};
  GameResponse::NetLoad::onFinishLoadGroupConfig.Raise({config});
  EXPECT_TRUE(UIConfigHelper::GetLongPressSwitch());
  EXPECT_FALSE(UIConfigHelper::GetShowNumberSwitch());

  // The server's off still stands, but a choice made by the player goes before it.
  UIConfigHelper::SetShowNumberSwitch(true);
  EXPECT_TRUE(UIConfigHelper::GetShowNumberSwitch());
}

}  // namespace
}  // namespace hueloom::test
