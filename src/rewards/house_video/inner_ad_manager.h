#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "framework/core/singleton.h"

namespace hueloom {

// The house videos as a source of ads: whether one is ready, and playing the next. Main thread only.
class InnerAdManager : public Singleton<InnerAdManager> {
 public:
  using OnFinish = std::function<void(bool success, const std::string& videoName)>;
  using OnClick = std::function<void(const std::string& videoName)>;

  bool CanWatchVideoAD() const { return lastInnerVideoState; }
  // `onfinish` runs once: at once, and with no name, when there is no clip to play.
  void WatchVideoAD(const OnFinish& onfinish, const OnClick& onClickAD, const OnClick& onClickClose);

  Event<bool> onInnerVideoStateChanged;

 private:
  void OnInit() override;
  void UpdateState(bool ready);

  bool lastInnerVideoState = false;
};

}  // namespace hueloom
