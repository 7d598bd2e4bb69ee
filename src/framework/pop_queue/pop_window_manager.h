#pragma once

#include <array>
#include <deque>
#include <functional>

#include "engine/core/frames.h"
#include "framework/core/scene_singleton.h"
#include "framework/window/base_window.h"
#include "framework/window/pop_window_scene.h"

namespace hueloom {

// Shows queued windows one at a time for each scene, while that scene is active. The game's own pop-ups go
// through PopUITaskMananger, which also has priorities and actions. Main thread only.
class PopWindowManager : public SceneSingleton<PopWindowManager> {
 public:
  // `checkFun`, if any, is asked when the window's turn has come; false drops it.
  template <class T>
  void AddWindow(PopWindowScene scene, UIWindowContextData data = {}, std::function<bool()> checkFun = {}) {
    Of(scene).winList.push_back({&typeid(T), std::move(data), std::move(checkFun)});
    Frames::Next();
  }

  // Setting Main or Paint makes Other active exactly when neither of them is.
  void SetActive(PopWindowScene key, bool flag);
  bool GetActive(PopWindowScene key) { return Of(key).active; }

  // Showing or waiting.
  bool IsExistWindow(PopWindowScene key) { return Of(key).HasAny(); }
  bool IsExistWindow() const { return std::ranges::any_of(m_itemDic, &PopWindowListItem::HasAny); }
  template <class T>
  bool IsExistWindow(PopWindowScene key) {
    return Of(key).Has(typeid(T));
  }
  template <class T>
  bool IsExistWindow() const {
    return std::ranges::any_of(m_itemDic, [](const auto& queue) { return queue.Has(typeid(T)); });
  }

  // Holds back every queue; what is showing stays.
  bool Stop() const { return m_stop; }
  void SetStop(bool stop) {
    m_stop = stop;
    Frames::Next();
  }

 private:
  struct PopWindowInfo {
    const std::type_info* winType;
    UIWindowContextData data;
    std::function<bool()> checkFun;
  };

  struct PopWindowListItem {
    bool HasAny() const { return curWindow || !winList.empty(); }
    bool Has(const std::type_info& type) const;

    std::deque<PopWindowInfo> winList;
    bool active = false;
    Ref<BaseWindow> curWindow;
    bool isLeaving = false;  // The window is hiding; it goes when its object is inactive.
  };

  void OnInit() override;
  // A queue goes on in the frame after what may let it: a window added, a scene made active, the queue let
  // go, or its window gone.
  void Update() override;
  PopWindowListItem& Of(PopWindowScene scene) { return m_itemDic.at(static_cast<size_t>(scene)); }

  std::array<PopWindowListItem, 3> m_itemDic;
  bool m_stop = false;
};

}  // namespace hueloom
