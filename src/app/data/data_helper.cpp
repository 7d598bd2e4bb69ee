/*
 * Answers small queries by passing them to the object that holds the data, and works out two
 * things itself: the shared click cool-down and the banner's height on the canvas.
 */
#include "app/data/data_helper.h"

#include <algorithm>

#include "app/clock/time_manager.h"
#include "app/startup/data_manager.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "framework/util/game_util.h"
#include "net/language/language_proxy.h"

namespace hueloom {
namespace {

constexpr double globalClickCD = 0.5;
double lastGlobalClickTime = 0;

}  // namespace

DateTime DataHelper::GetTime() {
  return TimeManager::Instance()->GetTime();
}

DateTime DataHelper::GetDate() {
  return TimeManager::Instance()->GetDate();
}

bool DataHelper::IsNewUser() {
  return GlobalData::isNewUser;
}

int DataHelper::GetTotalLoginDayCount() {
  return GlobalData::activeDayCount();
}

std::string DataHelper::GetLocalizationText(const std::string& key) {
  const DataManager* const data = DataManager::InstanceNotAutoCreate();
  return data ? data->languageProxy()->GetText(key) : std::string();
}

SystemLanguage DataHelper::GetCurrentLanguage() {
  const DataManager* const data = DataManager::InstanceNotAutoCreate();
  return data ? data->languageProxy()->currentLanguage() : SystemLanguage::English;
}

// A refused click leaves the stored time alone. After one accepted at 10.0, a click at 10.3 is
// refused and one at 10.5 passes.
bool DataHelper::CheckAndSetClickGolalCD() {
  if (Time::time() - lastGlobalClickTime < globalClickCD) return false;
  lastGlobalClickTime = Time::time();
  return true;
}

float DataHelper::GetAdBannerHeight() {
  const int pixels = SDKManager::Instance()->GetADBannerHeight();
  Log::Info("原生接口获取到banner高度:{}", pixels);
  const float canvasHeight = GameUtil::GetUICanvasSize().y;
  // No height from the SDK means an estimate: on a phone with a canvas 1600 high, 30 + 100 = 130.
  if (pixels <= 0) return GameUtil::IsIPad() ? GetPadAdBannerHeight() : 30 + canvasHeight * 0.0625f;

  const float homeBar = GameUtil::IsIPadWithoutPhysicalHomeButton() ? 50 : 0;
  // Screen pixels become canvas units, enlarged by an eighth. With a canvas 1600 high and a screen
  // of 2000 pixels, a banner of 100 gives 90, or 140 with the home bar. The float comes first in
  // the product, so the division does not truncate.
  return canvasHeight * pixels * 1.125f / Screen::height() + homeBar;
}

float DataHelper::GetPadAdBannerHeight() {
  return std::max(50.0f, GameUtil::GetUICanvasSize().y * 0.15f);
}

}  // namespace hueloom
