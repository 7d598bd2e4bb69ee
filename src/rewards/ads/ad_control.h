#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hueloom {

// Makes the ad facade's calls to the native bridge and, unless the native side loads ads by itself, decides
// when to ask for one.
class AdControl : public Component {
 public:
  // Never during start-up or while a puzzle is being read, which a load would slow down.
  bool AllowLoadADNow() const;

  bool IsCanPlayVideo(const std::string& placement);
  // Whichever callback the native side's answer calls, both are dropped.
  void ShowRewardVideo(const std::string& placement, Action onComplete, Action onFailed);

  bool IsCanShowInterstitialAD(const std::string& placement);
  // Whether the bridge took the request.
  bool ShowInterstitialAD(const std::string& placement, int coolDown, int timeCD);

 private:
  // The loading of one kind of ad.
  struct Loader {
    bool (*isReady)(const std::string& placement);
    std::optional<std::vector<int>> (*readyUnits)();
    void (*load)();
    bool isForced = false;
    int upgradeTries = 0;  // Since the last show.
  };

  void OnWake() override;
  bool CheckReady(const Loader& loader, const std::string& placement) const;
  static bool TakeUpgradeTry(Loader& loader);
  Routine KeepLoaded(Loader* loader);
  Routine LoadOnce(const Loader* loader, Wait delay);

  Loader m_video{};
  Loader m_interstitial{};
  bool m_IsDataLoadFinish = false;
  bool m_IsInLoadingImageData = false;
};

}  // namespace hueloom
