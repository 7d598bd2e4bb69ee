#pragma once

#include "widgets/list/scroll_view.h"

namespace hueloom {

// Answers whether a refresh has started. One that is unset answers no.
using RefreshHandler = std::function<bool()>;

struct PullRefreshSetting {
  bool enable = false;
  float height = 120;         // How far past the end the content must be pulled.
  float elasticHeight = 120;  // Where it is held while the refresh runs.
  RefreshHandler triggerHandler;
  Ref<SceneObject> tip;  // Optional; shown while the refresh runs.
};

struct LimitRefreshSetting {
  bool enable = false;
  float height = 600;  // How near the end of the content the view must be.
  float interval = 0;  // Seconds for which an accepted refresh is not asked for again.
  RefreshHandler triggerHandler;
};

// Beside a vertical ScrollView: turns a drag that ends past the top, past the end or near the end into a
// request. An accepted pull holds the list open until FinishRefresh. The wheel counts as a drag towards the
// end.
class PullRefresh final : public Component {
 public:
  enum class Status { None, TriggerPullDown, TriggerPullUp, WaitPullDownRefresh, WaitPullUpRefresh };

  PullRefreshSetting pullDownSetting;
  PullRefreshSetting pullUpSetting;
  LimitRefreshSetting tailRefreshSetting;

  // Also runs on the first frame.
  void Init();
  void SetPullDownAction(RefreshHandler handler) { pullDownSetting.triggerHandler = std::move(handler); }
  void SetPullUpAction(RefreshHandler handler) { pullUpSetting.triggerHandler = std::move(handler); }
  void SetTailRefreshAction(RefreshHandler handler) {
    tailRefreshSetting.triggerHandler = std::move(handler);
  }

  // Lets the list spring back; ForceFinish puts one that is pulled down back at once.
  void FinishRefresh();
  void ForceFinish();
  bool IsWaitPullDownRefresh() const { return m_status == Status::WaitPullDownRefresh; }
  bool IsWaitPullUpRefresh() const { return m_status == Status::WaitPullUpRefresh; }

 private:
  void OnFirstFrame() override { Init(); }
  // Only a pull that has been let go triggers anything: it asks for the next update.
  void Update() override;
  void Reset();
  void OnTouchScrollEnd(Vec2 previous, Vec2 current, const PointerEventData& event);
  void OnWheelScroll(const PointerEventData& event);
  void CheckTail();
  void Trigger(const PullRefreshSetting& setting, Status waiting, float holdAt);
  float offset() const { return scrollRect->content->anchoredPosition().y; }
  float endOffset() const { return scrollRect->content->size().y - scrollRect->viewRect()->size().y; }

  Status m_status = Status::None;
  Ref<ScrollView> scrollRect;
  Tween m_tweener;
  double m_tailCoolDownEnd = 0;
  bool isInit = false;
};

}  // namespace hueloom
