#pragma once

#include <string>

namespace hueloom {

// Whether the piece strip hides with the board's zoom (`normal`) or always shows.
enum class GameViewHidePuzzleType { normal = 0, likePaint = 1 };

// Typed access to the remote configuration. Every getter has a default of its own, so nothing breaks when the
// configuration never arrives; read again on `onRefreshNetGlobalConfig`. Main thread only.
struct ServerConfigHelper {
  static constexpr const char* kDefaultSlogan = "You Are Awesome.";

  // The raw value; empty when the key is absent.
  static std::string GetConfig(const std::string& key);
  static bool ContainKey(const std::string& key);

  static std::string GetPicClassConfig();
  static std::string GetPicClassMap();
  // A localisation key.
  static std::string GetSloganConfig();

  // How many puzzles come before the rating prompt, and before the hidden-numbers guide.
  static int Get_set_puz_count_before_rate_show();
  static int GetShowNumGuideConfig();

  static GameViewHidePuzzleType GetGameViewHidePuzzleType();
  static bool GetShowNumInitailStatus();
  static bool GetLong_Press_PieceAbTest();
  static bool GetSettingUmpStatus();

  // The wands of a new player, the size of the bank of videos for wands, and the limit of wand offers.
  static int GetWandCountConfig();
  static int MaxAdToWand();
  static int GetPopRewardLimit();

  static int GetOpenInterAdPicNumber(int defaultValue);
  static std::string GetSet_Ad_Cd_Time();
  static bool GetInterAdABTest_SecondDay();

  struct PreviousConfig {
    // What the previous run received for a watched key; empty when there is nothing.
    static std::string GetPreviousConfig(const std::string& key);
  };
};

}  // namespace hueloom
