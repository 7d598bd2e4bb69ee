/*
 * Pins the exact text that the senders of StatisticsHelper_New produce for given arguments. Most
 * cases are rows of a table, each pairing one call with its expected line, and a single test walks
 * through them, emptying the record after each call. The launch event has a test of its own,
 * because its fields come from native answers and stored counters and not from arguments.
 */
#include <fmt/format.h>

#include "app/state/global_data.h"
#include "rewards/wands/prop_types.h"
#include "telemetry/telemetry_fixture.h"

namespace hueloom {
namespace {

using testing::ElementsAre;
using S = StatisticsHelper_New;

// One call and what it must send. An empty `expected` means that the call sends nothing, as a long
// press without a picture name does.
struct Row {
  // A plain function pointer, so the lambda in a row cannot capture: the arguments have to be
  // written out in the row itself.
  void (*send)();
  std::string expected;
};

// The call's own parentheses keep its commas within one macro argument. The rows are there for the
// edge cases: a rating of 0 is sent but -1 drops the field, while a long press sends its -1 as it
// is; 12.5 seconds go out as the string "13"; "Red Sky" with 10 becomes red_sky_10. Action texts
// follow the enumerators even where the spelling is odd, as in clikc_privacy, though delete_ loses
// its underscore and _continue keeps it.
#define SEND(call) [] { S::call; }

// clang-format off
const Row kRows[] = {
    {SEND(Send_AppFirstLaunch(S::Action_AppFirstLaunch::first_open_success)),
     R"(act_first_open "e_action":"first_open_success")"},
    {SEND(Send_ShowAd(S::Action_ShowAd::show, S::Object_ShowAd::reward, S::Scenes_ShowAd::get_wand, "", "v")),
     R"(ad_show_rate "e_action":"show","e_scenes":"get_wand","e_source":"","e_object":"reward")"},
    {SEND(Send_ShowAd(S::Action_ShowAd::close, S::Object_ShowAd::inner_ad, S::Scenes_ShowAd::pop_up_wand, "p", "v")),
     R"(ad_show_rate "e_action":"close","e_scenes":"pop_up_wand","e_source":"p","e_object":"inner_ad_v")"},
    {SEND(Send_Load_Puzzle(S::Action_Load_Puzzle::load_puzzle, "", 5)), R"(act_load_puzzle "e_action":"load_puzzle")"},
    {SEND(Send_Load_Puzzle(S::Action_Load_Puzzle::load_puzzle_success, "p", 412.3f)),
     R"(act_load_puzzle "e_action":"load_puzzle_success","e_object":"p","e_number":"412.3")"},
    {SEND(Send_Finish_Unfinish(S::Action_Finish_Unfinish::delete_, {}, {}, "p")),
     R"(page_finish_unfinish "e_action":"delete","e_source":"home","e_object":"p","e_scenes":"page_complete")"},
    {SEND(Send_Finish_Unfinish(S::Action_Finish_Unfinish::_continue, {}, {}, "p")),
     R"(page_finish_unfinish "e_action":"_continue","e_source":"home","e_object":"p","e_scenes":"page_complete")"},
    {SEND(Send_Dlg_Rate(S::Action_Dlg_Rate::rate, 0)), R"(dlg_rate "e_action":"rate","e_number":0)"},
    {SEND(Send_Dlg_Rate(S::Action_Dlg_Rate::show, -1)), R"(dlg_rate "e_action":"show")"},
    {SEND(Send_Page_Setting(S::Action_Page_Setting::click_ump, S::Object_Page_Setting::none, {})),
     R"(page_setting "e_action":"click_ump","e_source":"page_settings")"},
    {SEND(Send_Page_Setting(S::Action_Page_Setting::turn_on, S::Object_Page_Setting::music_effect, {})),
     R"(page_setting "e_action":"turn_on","e_object":"music_effect","e_source":"page_settings")"},
    {SEND(Send_Newuser_Guide(S::Action_Newuser_Guide::guided_puzzle_enter, 1)),
     R"(act_newuser_guide "e_action":"guided_puzzle_enter")"},
    {SEND(Send_Newuser_Guide(S::Action_Newuser_Guide::show, 2)),
     R"(act_newuser_guide "e_action":"show","e_scenes":"step_2")"},
    {SEND(Send_ShowNumber_Guide(S::Action_ShowNumber_Guide::finish, 0)),
     R"(act_show_numbers_guide "e_action":"finish")"},
    {SEND(Send_Act_Long_Press("p", -1)), R"(act_long_press "e_action":"activate","e_object":"p","e_piece_number":-1)"},
    {SEND(Send_Act_Long_Press("", 3)), ""},
    {SEND(Send_Act_Tools(S::Action_Act_Tools::use, PropType::Wand, 4)),
     R"(act_tools "e_action":"use","e_object":"Wand","e_status":4)"},
    {SEND(Send_Act_Tools(S::Action_Act_Tools::get, PropType::Wand, 5, S::Source_Act_Tools::pop_up_ad)),
     R"(act_tools "e_action":"get","e_object":"Wand","e_status":5,"e_source":"pop_up_ad")"},
    {SEND(Send_Act_Puzzle_End("p", false, 12.5f)),
     R"(act_puzzle_end "e_object":"p","e_number":"13","e_show_number_status":"off")"},
    {SEND(Send_PrivacyPolicyTipView(S::Action_PrivacyPolicyTipView::clikc_privacy)),
     R"(dlg_terms "e_action":"clikc_privacy")"},
    {SEND(Send_Questionnaire(S::Action_Questionnaire::give_feeback)), R"(dlg_user_survey "e_action":"give_feeback")"},
    {SEND(Send_Get_Achievement(S::Action_GetAchievement::claim_reward, "Red Sky", 10)),
     R"(act_get_achievements "e_action":"claim_reward","e_object":"red_sky_10")"},
    {SEND(Send_Page_Achievements(S::Action_PageAchievement::list_page_show, "A", 1)),
     R"(page_achievements "e_action":"list_page_show")"},
    {SEND(Send_Page_Achievements(S::Action_PageAchievement::click_achievement, "A", 1)),
     R"(page_achievements "e_action":"click_achievement","e_object":"a_1")"},
    {SEND(Send_Act_Signin(S::Action_Act_Signin::signin, "Apple", true)),
     R"(act_signin "e_action":"signin","e_source":"Apple")"},
    {SEND(Send_Act_Signin(S::Action_Act_Signin::sync_end, false)),
     R"(act_signin "e_action":"sync_end","e_source":"Unknown","e_status":"failed")"},
    {SEND(Send_Wand_Popup(S::Action_Wand_Popup::Click)), R"(v_wand_popup "e_action":"Click","e_status":0)"},
    {SEND(Send_Page_Shop(S::Action_Page_Shop::clk_wand, S::Source_Page_Shop::game, {}, 1)),
     R"(page_shop "e_action":"clk_wand","e_source":"game","e_object":"free","e_number":1)"},
};
// clang-format on

TEST(EventCatalogue, EveryEventHasItsWireForm) {
  // One run serves all rows, so a row must not depend on state that an earlier one leaves behind.
  test::TelemetryRun run;
  for (const Row& row : kRows) {
    row.send();
    // Joining the lines checks their number too: a surplus event adds a second line and fails the
    // comparison, and no event gives the empty string. Take() also clears the record for the next
    // row.
    EXPECT_EQ(fmt::to_string(fmt::join(run.Take(), "\n")), row.expected);
  }
}

// The first half launches with nothing known, the second with all sources filled in. The second
// reads native.Analytics(), which gives the line whole, with its braces and the closing day and
// group fields that the texts expected from Take() do not have.
TEST(EventCatalogue, ALaunchNamesItsOriginAndEndsWithTheDays) {
  test::TelemetryRun run;
  // A negative size means no amount: e_amount is missing from the first event, whereas 2'500'000
  // is sent as 2.5 in the second.
  run.native.Answer("GetFreeStorageSpace", int64_t{-1});
  S::Send_AppLaunch(S::Action_AppLaunch::app_launch);
  EXPECT_THAT(run.Take(),
              ElementsAre(R"(act_app_launch "e_action":"app_launch","e_status":"0","e_source":"other")"));

  // Four different values, so that two fields mixed up in the event would show.
  GlobalData::SetAppLaunchDailyCount(2);
  GlobalData::SetRetentionDayCount(9);
  GlobalData::SetActiveDayCount(4);
  GlobalData::SetUserGroupId(17);
  run.native.Answer("GetFreeStorageSpace", int64_t{2'500'000});
  run.native.On("GetStringDataFromLaunchBundle", [](const NativeArgs& args) {
    std::map<std::string, std::string> extras = {{"notification_from", "firebase"},
                                                 {"notification_time", "20"}};
    // A key that is not in the map yields an empty string, as operator[] adds a default entry. The
    // map is built anew on each call, so nothing carries over.
    return extras[std::get<std::string>(args[0])];
  });
  // The two extras combine into the source: "firebase" and "20" become firebase_notify_20. The
  // daily count of 2 arrives as the string "2", the other counters as numbers.
  S::Send_AppLaunch(S::Action_AppLaunch::app_launch);
  // One line is expected although there were two launches: Take() above has already removed the
  // first.
  EXPECT_THAT(
      run.native.Analytics(),
      ElementsAre(R"(act_app_launch {"e_action":"app_launch","e_status":"2","e_source":"firebase_notify_20",)"
                  R"("e_amount":2.5,"e_retention_days":9,"e_play_days":4,"e_group_number":17})"));
}

}  // namespace
}  // namespace hueloom
