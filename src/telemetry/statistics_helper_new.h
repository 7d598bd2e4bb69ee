/*
 * Gives each analytics event its own static function and, where the choices are fixed, its own
 * enumerations, so that an action of one event can't be passed to another. SetProperty describes
 * the user, ImageFunnel follows pictures and categories, and Liquidity takes the activities behind
 * the acquisition milestones. Within ImageFunnel, a step passes CheckToSendImageFunnle, which
 * holds back what the picture has already reported, before SendImageFunnel sends it. None of the
 * structs declares a data member and all their functions are static, so callers need no object.
 */
#pragma once

#include <string>

#include "telemetry/analytics/activity_types.h"
#include "telemetry/analytics/wire_enum.h"

namespace hueloom {

// Declared without its members: a scoped enumeration has int beneath it unless told otherwise, so
// its size is known and Send_Act_Tools can take it by value. The definition has to keep int, or
// the two declarations clash.
enum class PropType;
struct PictureUnlockData;
struct SpecialJigsawGameCustomData;

// The analytics facade. Each operation hands one event to the native bridge before it returns: nothing
// is queued or retried, and nothing fails the caller. Main thread only.
//
// Enumeration members go out by name, so their spelling, typos included, is wire format.
struct StatisticsHelper_New {
  HUELOOM_WIRE_ENUM(Action_AppFirstLaunch, first_open, first_open_success)
  static void Send_AppFirstLaunch(Action_AppFirstLaunch value);

  HUELOOM_WIRE_ENUM(Action_AppLaunch, app_launch, app_launch_success)
  static void Send_AppLaunch(Action_AppLaunch action);

  HUELOOM_WIRE_ENUM(Action_ShowAd, try_to_show, show, show_success, click, close)
  HUELOOM_WIRE_ENUM(Object_ShowAd, reward, inter, inner_ad)
  HUELOOM_WIRE_ENUM(Scenes_ShowAd, unlock_puzzle, enter_puzzle, exit_puzzle, finish_puzzle, get_wand,
                    pop_up_wand)
  // `picName` is the caller's placement text.
  static void Send_ShowAd(Action_ShowAd action, Object_ShowAd obj, Scenes_ShowAd scene,
                          const std::string& picName, const std::string& innnerVideoName = {});

  HUELOOM_WIRE_ENUM(Action_Load_Puzzle, load_puzzle, load_puzzle_success)
  // `loadTime` is in milliseconds.
  static void Send_Load_Puzzle(Action_Load_Puzzle action, const std::string& picname, float loadTime = 0);

  // `delete` and `continue` are C++ keywords and can't be members as they stand, hence an
  // underscore behind one and in front of the other. Making the two alike would change a member's
  // name.
  HUELOOM_WIRE_ENUM(Action_Finish_Unfinish, show, close, share, save, delete_, restart, _continue)
  HUELOOM_WIRE_ENUM(Source_Finish_Unfinish, home, my_puzzles)
  HUELOOM_WIRE_ENUM(Scenes_Finish_Unfinish, page_complete, dialog_completed, dialog_uncompleted)
  static void Send_Finish_Unfinish(Action_Finish_Unfinish action, Source_Finish_Unfinish source,
                                   Scenes_Finish_Unfinish scenes, const std::string& picName);

  HUELOOM_WIRE_ENUM(Action_Dlg_Rate, show, close, rate)
  static void Send_Dlg_Rate(Action_Dlg_Rate action, int star = -1);

  // `obj` has no default, so an action that concerns no switch, such as `show` or `click_terms`,
  // passes `none`.
  HUELOOM_WIRE_ENUM(Action_Page_Setting, show, close, turn_on, turn_off, click_contact_us, click_terms,
                    click_privacy, click_ump)
  HUELOOM_WIRE_ENUM(Object_Page_Setting, none, vibration, sound_effect, music_effect, show_numbers,
                    long_press)
  HUELOOM_WIRE_ENUM(Source_Page_Setting, page_settings, dialog_puzzle_page_settings)
  static void Send_Page_Setting(Action_Page_Setting action, Object_Page_Setting obj,
                                Source_Page_Setting source);

  HUELOOM_WIRE_ENUM(Action_Newuser_Guide, guided_puzzle_enter, guided_puzzle_unfinish, guided_puzzle_finish,
                    show, finish)
  static void Send_Newuser_Guide(Action_Newuser_Guide action, int step = -1);

  HUELOOM_WIRE_ENUM(Action_ShowNumber_Guide, show, finish)
  static void Send_ShowNumber_Guide(Action_ShowNumber_Guide action, int step);

  static void Send_Act_Long_Press(const std::string& picname, int blockShowNum);

  HUELOOM_WIRE_ENUM(Action_Act_Tools, use, get)
  enum class Source_Act_Tools { free = 0, rewarded_ad = 1, daily = 3, pop_up_ad = 4 };
  // The values skip 2 and so have to be written out: numbered by position, `daily` would become 2
  // and `pop_up_ad` 3. Boost.Describe knows just the members listed here, so a new one goes into
  // both lists; left out of this one it still compiles, but a lookup of its name finds nothing.
  BOOST_DESCRIBE_NESTED_ENUM(Source_Act_Tools, free, rewarded_ad, daily, pop_up_ad)
  static void Send_Act_Tools(Action_Act_Tools action, PropType propType, int remainCount,
                             Source_Act_Tools source = Source_Act_Tools::free);

  // `duration` is in seconds.
  static void Send_Act_Puzzle_End(const std::string& picName, bool showNumSetting, float duration);

  HUELOOM_WIRE_ENUM(Action_PrivacyPolicyTipView, show, click_understand, click_terms, clikc_privacy)
  static void Send_PrivacyPolicyTipView(Action_PrivacyPolicyTipView action);

  HUELOOM_WIRE_ENUM(Action_Questionnaire, show, close, quit, give_feeback)
  static void Send_Questionnaire(Action_Questionnaire action);

  HUELOOM_WIRE_ENUM(Action_GetAchievement, get_achievement, claim_reward)
  static void Send_Get_Achievement(Action_GetAchievement action, const std::string& titleKey, int count);

  // Actions on the page as a whole, such as `click_entrance` or `list_page_show`, concern no
  // single achievement and can leave out the title key and the count.
  HUELOOM_WIRE_ENUM(Action_PageAchievement, click_entrance, list_page_show, click_achievement,
                    detail_page_show, click_share, click_claim_reward)
  static void Send_Page_Achievements(Action_PageAchievement action, const std::string& titleKey = {},
                                     int count = 0);

  HUELOOM_WIRE_ENUM(Action_Act_Signin, signin, active_signout, passive_signout, sync_start, sync_end)
  static void Send_Act_Signin(Action_Act_Signin action, const std::string& loginType, bool syncResult);
  // Names the platform of the stored sign-in record.
  static void Send_Act_Signin(Action_Act_Signin action, bool syncResult);

  HUELOOM_WIRE_ENUM(Action_Wand_Popup, Show, Click)
  static void Send_Wand_Popup(Action_Wand_Popup action);

  // `clk_wand` is 4, not the 2 it would get by position. A member added behind it without a value
  // becomes 5.
  enum class Action_Page_Shop { clk_entrance = 0, show_shop = 1, clk_wand = 4 };
  BOOST_DESCRIBE_NESTED_ENUM(Action_Page_Shop, clk_entrance, show_shop, clk_wand)
  HUELOOM_WIRE_ENUM(Source_Page_Shop, home, my_puzzles, game)
  HUELOOM_WIRE_ENUM(object_Page_Shop, free, rewarded_ad)
  // `obj` and `value` go out with `clk_wand` only.
  static void Send_Page_Shop(Action_Page_Shop action, Source_Page_Shop source, object_Page_Shop obj,
                             int value);

  // The two revenue events carry no day information.
  static void Send_Ads_Revdata(const std::string& adformat, const std::string& network, double revenue,
                               const std::string& picName = {}, int count = 0);
  static void Send_Ads_RevdataUA(const std::string& eventName, double revenue, const std::string& currency);

  // User properties; a new value replaces the last one.
  struct SetProperty {
    HUELOOM_WIRE_ENUM(Status_Palette_Default, hide, unhide)

    static void SendProperty_Install_Platform();
    static void SendProperty_GroupId(int groupId);
    // Since a value replaces the last one, pass the time accumulated so far and not the latest
    // addition: after sessions of 60 and 30, pass 90. The other totals work alike.
    static void SendProperty_Total_Session_Time(double time);
    static void SendProperty_Total_FinishPicCount(int count);
    static void SendProperty_PushState(const std::string& state);
    static void SendProperty_Total_Puzzle_Time(double time);
    static void SendProperty_PropWandCount(int count);
    static void SendProperty_AdGetWandLeft(int count);
    static void SendProperty_SettingSound(bool status);
    static void SendProperty_SettingVibration(bool status);
    static void SendProperty_SettingShowNum(bool status);
    static void SendProperty_SettingLongPress(bool status);
    static void SendProperty_PaletteDefaultStatus(Status_Palette_Default status);
  };

  // A picture's way from the list to the finished work; each step goes out once per installation.
  // `customData` may be null.
  struct ImageFunnel {
    HUELOOM_WIRE_ENUM(ImageFunnel_Scenes, none, home, my_puzzles)
    HUELOOM_WIRE_ENUM(ImageFunnel_Status, reward, nonreward)
    HUELOOM_WIRE_ENUM(Action_Act_Category_Funnel, show_category, click_puzzle, finish_puzzle)

    static void CheckSendImageFunnle(StatisticsImageOperateType operate, const std::string& picName,
                                     const SpecialJigsawGameCustomData* customData, float progress = 0);
    // Takes a play time where CheckSendImageFunnle takes a progress. The gate has parameters for
    // both, because the two kinds of step meet there.
    static void CheckSendImageFunnle_Finish(const std::string& picName,
                                            const SpecialJigsawGameCustomData* customData, float gameTime);
    static void CheckSendImageFunnle_Show(const std::string& picName, ImageFunnel_Scenes scenes,
                                          const PictureUnlockData& unlockData, const std::string& typeClass);
    // The once-only gate in front of SendImageFunnel.
    static void CheckToSendImageFunnle(StatisticsImageOperateType operate, const std::string& picName,
                                       ImageFunnel_Scenes scenes, ImageFunnel_Status status,
                                       const std::string& typeClass, float gameTime, float progress);
    // A direct call bypasses the gate, so a step that has already gone out would go out again. The
    // gate isn't given `showNumSetting`, which it therefore has to find out for itself before it
    // calls this.
    static void SendImageFunnel(StatisticsImageOperateType operate, const std::string& picName,
                                ImageFunnel_Scenes scenes, ImageFunnel_Status status, bool showNumSetting,
                                const std::string& typeClass, float gameTime, float progress);

    // The record is kept by picture and step together, so one picture's finish holds back neither
    // its other steps nor another picture's finish. Ask before calling AddPicOperation: once the
    // pair is recorded, the step counts as sent.
    static bool IsPicExistOperation(const std::string& picName, StatisticsImageOperateType type);
    static void AddPicOperation(const std::string& picName, StatisticsImageOperateType type);
    // Answers the picture's new total of play seconds.
    static float AddPicPiantTime(const std::string& picName, float addTime);

    static void Send_Act_Category_Funnel(Action_Act_Category_Funnel action, const std::string& galleryName,
                                         const std::string& picName = {}, int index = -1);
    // Reports a category once, until the record is cleared.
    static void Send_Act_Category_Funnel_Show(const std::string& galleryName);
    // Lets Send_Act_Category_Funnel_Show report the same categories again. Two shows of one
    // gallery send one event; with this call between them they send two.
    static void ClearCategoryShownRecord();
  };

  // The activities that the user-acquisition milestones count.
  struct Liquidity {
    static void CheckPictureAction(Action_LiquidityPicRecord action, const std::string& picName);
    static void WatchInner();
    static void WatchVideoComplete();
    static void Send_New_DeliveryStatisticser(const std::string& eventName);
  };

  // The parameter keys.
  enum class StatisticsBaseEvent {
    e_action,
    e_source,
    e_result,
    e_status,
    e_object,
    e_type,
    e_scenes,
    e_number,
    e_group_number,
    e_retention_days,
    e_play_days,
    e_amount,
    e_name,
    // The numbering jumps here: `e_name` is 12, this is 16, and the members below run on to 22. Up
    // to three keys fit behind `e_name` without moving another, while one inserted further up
    // shifts the values from there down to `e_name`.
    e_source_network = 16,
    e_source_adgroup,
    e_source_creative,
    e_source_campaign,
    e_piece_number,
    e_progress,
    e_show_number_status,
  };
  // Has to repeat the list above member for member. A key that is missing here has a value but no
  // name that Boost.Describe could give.
  BOOST_DESCRIBE_NESTED_ENUM(StatisticsBaseEvent, e_action, e_source, e_result, e_status, e_object, e_type,
                             e_scenes, e_number, e_group_number, e_retention_days, e_play_days, e_amount,
                             e_name, e_source_network, e_source_adgroup, e_source_creative, e_source_campaign,
                             e_piece_number, e_progress, e_show_number_status)
};

}  // namespace hueloom
