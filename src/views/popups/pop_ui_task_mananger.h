#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "framework/core/scene_singleton.h"
#include "framework/window/base_window.h"
#include "framework/window/pop_window_scene.h"
#include "framework/window/ui_manager.h"

namespace hueloom {

// Keeps windows that open by themselves from piling up. Each scene has a queue that runs one task at a time,
// and takes the next only while its scene is active and nothing is paused; a running task is never
// interrupted. A higher priority goes first, and priority 0 always goes to the back. Main thread only.
class PopUITaskMananger : public SceneSingleton<PopUITaskMananger> {
 public:
  // Shows a window and answers it, or null. The task lasts until that window is hidden or destroyed.
  using ShowViewHandle = std::function<BaseWindow*()>;
  // Must call `done` in the end, or its queue waits for ever.
  using ActionHandle = std::function<void(Action done)>;

  template <class T>
  void AddWindow(PopWindowScene scene, UIWindowContextData data = {}, int priority = 0) {
    AddWindow<T>(scene, ShowViewHandle([data] { return UIManager::Instance()->ShowWindow<T>(data); }),
                 priority);
  }
  template <class T>
  void AddWindow(PopWindowScene scene, ShowViewHandle showViewHandle, int priority = 0) {
    AddWindowTask(scene, typeid(T), std::move(showViewHandle), priority);
  }
  void AddAction(PopWindowScene scene, ActionHandle actionHandle, int priority = 0);
  void AddAction(PopWindowScene scene, ActionHandle actionHandle, std::string customAcitonId,
                 int priority = 0);

  void SetActive(PopWindowScene scene, bool isActive) {
    Of(scene).active = isActive;
    Changed();
  }
  // Main before Paint; nothing when neither is active.
  std::optional<PopWindowScene> GetActiveScene();
  bool GetIsPause() const { return m_isPause; }
  // Set by CheckToShowPopWindowCtrl.
  void SetPause(bool pause) {
    m_isPause = pause;
    Changed();
  }

  // These see waiting tasks only. A removal takes the match nearest the back.
  bool IsExistWindow(PopWindowScene scene) { return !Of(scene).list.empty(); }
  template <class T>
  bool IsExistWindow(std::optional<PopWindowScene> scene = {}) {
    return Exists(scene, IsWindow(typeid(T)));
  }
  template <class T>
  void RemoveWindow(PopWindowScene scene) {
    Remove(scene, IsWindow(typeid(T)));
  }
  bool IsExistAction(const std::string& actionId) { return Exists({}, IsAction(actionId)); }
  bool IsExistAction(PopWindowScene scene, const std::string& actionId) {
    return Exists(scene, IsAction(actionId));
  }
  void RemoveAction(PopWindowScene scene, const std::string& actionId) { Remove(scene, IsAction(actionId)); }

 private:
  struct UITaskData {
    int priority = 0;
    const std::type_info* winType = nullptr;
    std::string actionId;
    // Not started yet.
    Routine run;
  };
  struct ScenceTask {
    std::deque<UITaskData> list;
    bool active = false;
  };
  using Match = std::function<bool(const UITaskData&)>;

  static Match IsWindow(const std::type_info& type);
  static Match IsAction(const std::string& actionId);

  void OnInit() override;
  Routine RunQueue(PopWindowScene scene);
  ScenceTask& Of(PopWindowScene scene) { return m_itemDic.at(static_cast<size_t>(scene)); }
  void AddWindowTask(PopWindowScene scene, const std::type_info& type, ShowViewHandle show, int priority);
  void AddToList(PopWindowScene scene, UITaskData task);
  bool Exists(std::optional<PopWindowScene> scene, const Match& match);
  void Remove(PopWindowScene scene, const Match& match);

  // What a queue waits for may have changed: an idle queue sleeps until then.
  void Changed() { m_changed.Ring(); }

  std::array<ScenceTask, 3> m_itemDic;
  bool m_isPause = false;
  Doorbell m_changed;
};

}  // namespace hueloom
