// Every event of the analytics facade but the funnels': its name, then its parameters in wire order.

#include <fmt/format.h>

#include <boost/algorithm/string/case_conv.hpp>

#include "account/views/account_login_ui_ctrl.h"
#include "app/data/data_helper.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "rewards/wands/prop_types.h"
#include "telemetry/analytics/analytics_event.h"

namespace hueloom {
namespace {

using namespace analytics;
using enum StatisticsHelper_New::StatisticsBaseEvent;

// Builds the source piece by piece: a Firebase notification with only the time "0930" gives
// "firebase_notify_0930", and with the date "0501" as well "firebase_notify_0501_0930". Any other
// launch is "other".
std::string LaunchSource(SDKManager& bridge) {
  if (bridge.TryGetAppPushLaunchParam("notification_from") != "firebase") return "other";
  std::string source = "firebase_notify";
  for (const char* key : {"notification_date", "notification_time"}) {
    const std::string value = bridge.TryGetAppPushLaunchParam(key);
    // A missing part is left out together with its underscore.
    if (!value.empty()) source += '_' + value;
  }
  return source;
}

// Step 3 gives "step_3". Zero and below give an empty text, which makes Parameter leave the row
// out.
std::string StepName(int step) {
  return step > 0 ? fmt::format("step_{}", step) : "";
}

// "First Win" with a count of 10 becomes "first_win_10". The title is taken by value because its
// spaces are replaced in place.
std::string AchievementName(std::string titleKey, int count) {
  std::ranges::replace(titleKey, ' ', '_');
  // The classic locale keeps the name the same on every device; under a Turkish locale, for one,
  // "I" could lower to another letter.
  return fmt::format("{}_{}", boost::to_lower_copy(titleKey, std::locale::classic()), count);
}

}  // namespace

void StatisticsHelper_New::Send_AppFirstLaunch(Action_AppFirstLaunch value) {
  Send("act_first_open", {{e_action, value}});
}

void StatisticsHelper_New::Send_AppLaunch(Action_AppLaunch action) {
  SDKManager* const bridge = SDKManager::Instance();
  // The storage size and the launch source both come from the bridge, so without one there is
  // nothing to build the event from.
  if (!bridge) return;
  const int64_t freeBytes = bridge->GetFreeStorageSpace();
  // The daily launch count goes out as text, not as a number. The amount is in millions of bytes,
  // so 2,500,000,000 free bytes are sent as 2500; a negative size leaves the row out.
  Send("act_app_launch", {
                             {e_action, action},
                             {e_status, std::to_string(GlobalData::appLaunchDailyCount())},
                             {e_source, LaunchSource(*bridge)},
                             {e_amount, static_cast<float>(freeBytes * 0.000001), freeBytes >= 0},
                         });
}

void StatisticsHelper_New::Send_ShowAd(Action_ShowAd action, Object_ShowAd obj, Scenes_ShowAd scene,
                                       const std::string& picName, const std::string& innnerVideoName) {
  // Only an inner ad carries its video's name: inner_ad with "clip" goes out as "inner_ad_clip",
  // and without a name as "inner_ad".
  const bool namesVideo = obj == Object_ShowAd::inner_ad && !innnerVideoName.empty();
  // Parameter drops an empty text, but not a value already wrapped as AnalyticsValue. That
  // wrapping is what keeps the picture's row in place.
  Send("ad_show_rate", {
                           {e_action, action},
                           {e_scenes, scene},
                           {e_source, AnalyticsValue(picName)},  // Also when empty.
                           {e_object, WireName(obj) + (namesVideo ? '_' + innnerVideoName : "")},
                       });
}

void StatisticsHelper_New::Send_Load_Puzzle(Action_Load_Puzzle action, const std::string& picname,
                                            float loadTime) {
  // The load time is sent as text, and only on success; for other actions the argument is ignored.
  Send("act_load_puzzle",
       {
           {e_action, action},
           {e_object, picname},
           {e_number, fmt::format("{}", loadTime), action == Action_Load_Puzzle::load_puzzle_success},
       });
}

void StatisticsHelper_New::Send_Finish_Unfinish(Action_Finish_Unfinish action, Source_Finish_Unfinish source,
                                                Scenes_Finish_Unfinish scenes, const std::string& picName) {
  // An empty picture name drops only the object row; the event itself still goes out.
  Send("page_finish_unfinish",
       {{e_action, action}, {e_source, source}, {e_object, picName}, {e_scenes, scenes}});
}

void StatisticsHelper_New::Send_Dlg_Rate(Action_Dlg_Rate action, int star) {
  // A negative star count means there is no rating to report. Zero is still sent.
  Send("dlg_rate", {{e_action, action}, {e_number, star, star >= 0}});
}

void StatisticsHelper_New::Send_Page_Setting(Action_Page_Setting action, Object_Page_Setting obj,
                                             Source_Page_Setting source) {
  // The member none stands for no object and never reaches the wire as a name.
  Send("page_setting",
       {{e_action, action}, {e_object, obj, obj != Object_Page_Setting::none}, {e_source, source}});
}

void StatisticsHelper_New::Send_Newuser_Guide(Action_Newuser_Guide action, int step) {
  // Other actions go out without a step, whatever the caller passes. A show or finish with step 0
  // has none either, since StepName is then empty.
  const bool isHint = action == Action_Newuser_Guide::show || action == Action_Newuser_Guide::finish;
  Send("act_newuser_guide", {{e_action, action}, {e_scenes, StepName(step), isHint}});
}

void StatisticsHelper_New::Send_ShowNumber_Guide(Action_ShowNumber_Guide action, int step) {
  // Here the step number alone decides whether the row is sent, whatever the action.
  Send("act_show_numbers_guide", {{e_action, action}, {e_scenes, StepName(step)}});
}

void StatisticsHelper_New::Send_Act_Long_Press(const std::string& picname, int blockShowNum) {
  // Without a picture the whole event is withheld, not just its object row.
  if (picname.empty()) return;
  Send("act_long_press", {{e_action, "activate"}, {e_object, picname}, {e_piece_number, blockShowNum}});
}

void StatisticsHelper_New::Send_Act_Tools(Action_Act_Tools action, PropType propType, int remainCount,
                                          Source_Act_Tools source) {
  // The source is sent only when a tool is gained; for other actions the argument has no effect.
  // The remaining count goes out even when it is 0.
  Send("act_tools", {
                        {e_action, action},
                        {e_object, propType},
                        {e_status, remainCount},
                        {e_source, source, action == Action_Act_Tools::get},
                    });
}

void StatisticsHelper_New::Send_Act_Puzzle_End(const std::string& picName, bool showNumSetting,
                                               float duration) {
  // The duration is sent as text without decimals, halves rounded up: 12.5 becomes "13".
  Send("act_puzzle_end",
       {{e_object, picName}, {e_number, FixedText(duration)}, {e_show_number_status, OnOff(showNumSetting)}});
}

void StatisticsHelper_New::Send_PrivacyPolicyTipView(Action_PrivacyPolicyTipView action) {
  Send("dlg_terms", {{e_action, action}});
}

void StatisticsHelper_New::Send_Questionnaire(Action_Questionnaire action) {
  Send("dlg_user_survey", {{e_action, action}});
}

void StatisticsHelper_New::Send_Get_Achievement(Action_GetAchievement action, const std::string& titleKey,
                                                int count) {
  Send("act_get_achievements", {{e_action, action}, {e_object, AchievementName(titleKey, count)}});
}

void StatisticsHelper_New::Send_Page_Achievements(Action_PageAchievement action, const std::string& titleKey,
                                                  int count) {
  // Relies on the declaration order of the enumeration: members after list_page_show concern a
  // single achievement. A new action about the whole list must therefore be declared before
  // list_page_show, or it would send an achievement's name.
  const bool concernsOne = action > Action_PageAchievement::list_page_show;
  Send("page_achievements", {{e_action, action}, {e_object, AchievementName(titleKey, count), concernsOne}});
}

void StatisticsHelper_New::Send_Act_Signin(Action_Act_Signin action, const std::string& loginType,
                                           bool syncResult) {
  // The result matters only for sync_end. Other actions send no status, so their callers may pass
  // either value.
  Send("act_signin", {
                         {e_action, action},
                         {e_source, loginType},
                         {e_status, syncResult ? "success" : "failed", action == Action_Act_Signin::sync_end},
                     });
}

void StatisticsHelper_New::Send_Act_Signin(Action_Act_Signin action, bool syncResult) {
  // Takes the login type from the login screen's current platform at the time of the call, then
  // shares the rows of the overload above.
  Send_Act_Signin(action, EnumName(AccountLoginUICtrl::GetLoginPlatformType()), syncResult);
}

void StatisticsHelper_New::Send_Wand_Popup(Action_Wand_Popup action) {
  // The status is the number of wands held at the moment of sending, so a caller that changes the
  // count must do so before or after on purpose.
  Send("v_wand_popup", {{e_action, action}, {e_status, DataHelper::GetPropCount(PropType::Wand)}});
}

void StatisticsHelper_New::Send_Page_Shop(Action_Page_Shop action, Source_Page_Shop source,
                                          object_Page_Shop obj, int value) {
  // The object and the number describe a wand offer, so both are dropped for every other action.
  const bool isWand = action == Action_Page_Shop::clk_wand;
  Send("page_shop",
       {{e_action, action}, {e_source, source}, {e_object, obj, isWand}, {e_number, value, isWand}});
}

void StatisticsHelper_New::Send_Ads_Revdata(const std::string& adformat, const std::string& network,
                                            double revenue, const std::string& picName, int count) {
  // These names do not come from the Key enumeration, so the map is built by hand and sent plain,
  // without the retention, play-day and group values that Send adds.
  AnalyticsMap parameters = {
      {"adunit_format", adformat}, {"network_name", network}, {"publisher_revenue", revenue}};
  // A count of zero or less and an empty picture name are left out, as no Parameter is there to
  // filter them.
  if (count > 0) parameters["e_amount"] = count;
  if (!picName.empty()) parameters["e_object"] = picName;
  SendPlain("ads_revdata", parameters);
}

void StatisticsHelper_New::Send_Ads_RevdataUA(const std::string& eventName, double revenue,
                                              const std::string& currency) {
  // The caller chooses the event name, and just these two parameters go out, without the day
  // information.
  SendPlain(eventName, {{"value", revenue}, {"currency", currency}});
}

}  // namespace hueloom
