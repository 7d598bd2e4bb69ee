#pragma once

#include <map>

#include "framework/window/window_stack.h"

namespace hueloom {

class CanvasScaler;
class UICamera;

struct UIResourceDefine {
  static constexpr const char* uiRootTemplatePath = "UI/Prefabs/Common/UI Root";
};

// Creates, shows, hides and destroys windows by class; a class has at most one window. It also owns the UI
// root with its canvas, its camera and one object a layer. Main thread only. See BaseWindow for an example.
//
// Showing a window that is shown or locked, and hiding one that is hidden or locked, is refused silently: no
// hook, no callback, no event. A refused show still answers the window; null means it could not be created.
class UIManager : public BaseUIManager<UIManager> {
 public:
  using Data = UIWindowContextData;

  template <class T>
  T* ShowWindow(const Data& showData = Data()) {
    return ShowWindow<T>(true, showData);
  }
  template <class T>
  T* ShowWindow(AnimateFlag animate, const Data& showData = Data()) {
    return static_cast<T*>(Base_ShowWindow(typeid(T), bool(animate), nullptr, showData));
  }
  template <class T>
  T* ShowWindow(Action onComplete, const Data& showData = Data()) {
    return static_cast<T*>(Base_ShowWindow(typeid(T), true, std::move(onComplete), showData));
  }
  BaseWindow* ShowWindow(const std::type_info& type, const Data& showData = Data()) {
    return Base_ShowWindow(type, true, nullptr, showData);
  }
  // After `delay` seconds of game time.
  template <class T>
  void ShowWindowDelay(float delay, const Data& showData = Data()) {
    StartRoutine(ShowAfter(delay, &typeid(T), showData));
  }
  // Creates the window ahead of its first show, and leaves it hidden.
  template <class T>
  T* PreLoadWindow() {
    return static_cast<T*>(Base_PreLoadWindow(typeid(T)));
  }

  // A window stops counting as shown at once, while its exit animation still plays.
  template <class T>
  void HideWindow(AnimateFlag animate = true, const Data& hideData = Data()) {
    Base_HideWindow(typeid(T), bool(animate), nullptr, hideData);
  }
  template <class T>
  void HideWindow(Action onComplete, const Data& hideData = Data()) {
    Base_HideWindow(typeid(T), true, std::move(onComplete), hideData);
  }
  void HideWindow(const std::type_info& type) { Base_HideWindow(type, true, nullptr, Data()); }
  void HideWindow(BaseWindow* window, AnimateFlag animate = true, const Data& hideData = Data());
  void HideWindow(BaseWindow* window, Action onComplete, const Data& hideData = Data());
  template <class T>
  void HideWindowAndDestroy() {
    HideWindow<T>(Bind(this, [this] { StartRoutine(DestroyNextFrame(&typeid(T))); }));
  }
  // At once, whether locked or not, and without events.
  void HideAllWindow(bool includeFixed) { Base_HideAllWindow(includeFixed); }

  // No hide hook runs.
  template <class T>
  void DestroyWindow() {
    Base_DestroyWindow(typeid(T));
  }
  void DestroyWindow(BaseWindow* window);
  void DestroyAllWindow() { Base_DestroyAllWindow(); }

  template <class T>
  void ResetWindow(const Data& data = Data()) {
    Base_ResetWindow(typeid(T), data);
  }

  // A window that has to be created is also shown.
  template <class T>
  T* GetWindow(bool autoCreateIfNotExist = false, bool autoShowIfNotShown = false) {
    T* const window = static_cast<T*>(Base_GetWindow(typeid(T)));
    const bool show = window ? autoShowIfNotShown && !window->IsShown() : autoCreateIfNotExist;
    return show ? ShowWindow<T>() : window;
  }
  template <class T>
  bool IsWindowShown() const {
    return Base_IsWindowShown(typeid(T));
  }
  // In the order in which they were created, and shown.
  std::vector<BaseWindow*> GetAllWindows() const { return Base_GetAllWindows(); }
  std::vector<BaseWindow*> GetAllShownWindows() const { return Base_GetAllShownWindows(); }
  // The deepest shown window that may receive the back key.
  BaseWindow* GetCurrentTopWindow() const { return Base_GetCurrentTopWindow(); }

  Canvas* Root() const { return m_uiRootCanvas; }
  UICamera* uiCamera() const { return m_uiCamera; }
  Vec2 GetCanvasActiveSize() const;
  Vec2 GetCanvasDesignResolution() const;

  // Null, and 1, for a value that is no layer.
  RectTransform* GetTargetWindowRoot(UIWindowType windowType) override;
  int GetTargetWindowBaseDepth(UIWindowType windowType) const override;

 private:
  struct WindowRootInfo {
    Ref<RectTransform> root;
    int startDepth = 0;
  };

  void OnInit() override;
  static SceneObject* FindOrCreateUIRoot();
  Routine ShowAfter(float delay, const std::type_info* type, Data showData);
  Routine DestroyNextFrame(const std::type_info* type);

  Ref<Canvas> m_uiRootCanvas;
  Ref<CanvasScaler> m_uiRootCanvasScaler;
  Ref<UICamera> m_uiCamera;
  std::map<UIWindowType, WindowRootInfo> m_windowRootDic;
};

}  // namespace hueloom
