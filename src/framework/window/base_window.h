#pragma once

#include <vector>

#include "engine/render/residency.h"
#include "engine/scene/transform.h"
#include "framework/window/animate_flag.h"
#include "framework/window/ui_res_path_attribute.h"
#include "framework/window/ui_window_property.h"
#include "framework/window/window_interfaces.h"

namespace hueloom {

class Canvas;
class Image;
class RawImage;
class RectTransform;

// Base of every window. The UIManager creates one from its template on first show, keeps it while hidden and
// owns it. From the start of a show or hide to its end the window is locked: the manager refuses another, and
// clicks reach neither OnClickButton nor OnClickBgMask. Main thread only.
//
//   // panel_hello.h
//   class Panel_Hello : public BaseWindow, public IWindowAnimation {
//    private:
//     void BuildLayout(RectTransform* root) override;
//     void OnInitProperty(UIWindowProperty& property) override;  // Layer and mask.
//     void OnInit() override { close_btn->onClick.Add(this, WhenUnlocked([this] { Hide(); })); }
//     void OnBeforeShow(const UIWindowContextData& data) override;  // data.Get<std::string>("title")
//     void OnAndroidBackDown() override { Hide(); }
//     void EnterAnimation(const UIWindowContextData&, Action onComplete) override {
//       UITweenHelper::PopupOpen2(panel, m_BgMaskObj, onComplete);
//     }
//     void ExitAnimation(const UIWindowContextData&, Action onComplete) override;
//
//     Ref<RectTransform> panel;
//     Ref<Button> close_btn;
//   };
//
//   // panel_hello_layout.cpp
//   const UIResPathAttribute<Panel_Hello> kHello("UI/Prefabs/Common/Panel_Hello");
//   void Panel_Hello::BuildLayout(RectTransform* root) { ... }
//
//   UIManager::Instance()->ShowWindow<Panel_Hello>(UIWindowContextData().Add("title", "Hi"));
class BaseWindow : public Component {
 public:
  const UIWindowProperty& WindowProperty() const { return m_windowProperty; }
  // From the start of a show to the end of the next hide.
  bool IsShown() const { return m_isShown; }
  bool IsLock() const { return m_isLock; }
  void Lock() { m_isLock = true; }
  void UnLock() { m_isLock = false; }
  bool HasColliderBg() const { return m_BgMaskObj != nullptr; }
  // The sorting order of the window's lowest canvas.
  int MinPanelDepth() const { return m_minPanelDepth; }
  Canvas* panelCanvas() const { return m_panelCanvas; }
  RectTransform* rectTransform() const;

  // Refused, without calling back, while the window is locked or not shown.
  void Hide(AnimateFlag animate = true);
  void Hide(Action onComplete);
  virtual void Close(bool animate = true) { Hide(animate); }

 protected:
  // Builds the content below `root`, which fills the screen and has the window's canvas, and assigns the
  // window's fields. The tree is still inactive. Define it in the window's *_layout.cpp.
  virtual void BuildLayout(RectTransform* root) = 0;

  // Once, in this order; the window has its place under its layer by OnInitEnd.
  virtual void OnInitProperty(UIWindowProperty& property) = 0;
  virtual void OnInit() {}
  virtual void OnInitEnd() {}
  virtual void OnAddBgMask(SceneObject* /*maskObject*/) {}

  // The object is activated between OnBeforeShow and OnShow, and deactivated between OnHide and OnAfterHide.
  // The enter animation plays before OnAfterShow, the exit animation before OnHide.
  virtual void OnBeforeShow(const UIWindowContextData& /*showData*/) {}
  virtual void OnShow(const UIWindowContextData& /*showData*/) {}
  virtual void OnAfterShow(const UIWindowContextData& /*showData*/) {}
  virtual void OnBeforeHide(const UIWindowContextData& /*hideData*/) {}
  virtual void OnHide(const UIWindowContextData& /*hideData*/) {}
  virtual void OnAfterHide(const UIWindowContextData& /*hideData*/) {}
  virtual void OnResetWindow(const UIWindowContextData& /*data*/) {}
  // While the window is shown: an opaque window above it has come to cover it wholly, or the last such has
  // gone. What it shows is not seen meanwhile, and may be put away; it is back as the cover goes, or by
  // OnBeforeShow should the window be hidden and shown again.
  virtual void OnCoverChanged(bool /*covered*/) {}

  // For every button that the window had on its first frame.
  virtual void OnClickButton(SceneObject* /*buttonObject*/) {}
  virtual void OnClickBgMask() {}
  // Only for the top window: every frame, and when the back key goes down.
  virtual void OnInputKeyUpdate() {}
  virtual void OnAndroidBackDown() {}

  // The engine's hooks. OnAwake comes before OnInitProperty.
  virtual void OnAwake() {}
  virtual void OnStart() {}
  // These bring no frames: a window that animates in them asks `Frames` for the next, as any component does.
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDestroyWindow() {}

  // Wraps a button's handler, a lambda or `Bind(this, &X::OnFoo)`, so that a locked window ignores the tap.
  Action WhenUnlocked(Action handler);

  // Null when the mask mode is None.
  Ref<Image> m_BgMaskObj;

 private:
  friend class WindowClass;
  friend class WindowStack;

  using Hook = void (BaseWindow::*)(const UIWindowContextData&);
  using ListenerHook = void (IWindowListener::*)(const UIWindowContextData&);

  void Init();
  void InitEnd();
  void BeforeShow(const UIWindowContextData& showData);
  void Internal_OnShow(const UIWindowContextData& showData);
  void AfterShow(const UIWindowContextData& showData);
  void BeforeHide(const UIWindowContextData& hideData);
  void Internal_OnHide(const UIWindowContextData& hideData);
  void AfterHide(const UIWindowContextData& hideData);
  void ResetWindow(const UIWindowContextData& data);
  void AfterAddBgMask(SceneObject* maskObject);
  void InputKeyUpdate();
  void Notify(Hook hook, ListenerHook listenerHook, const UIWindowContextData& data);

  void OnWake() final { OnAwake(); }
  void OnFirstFrame() final;
  void Update() final { OnUpdate(); }
  void LateUpdate() final { OnLateUpdate(); }
  void OnDestroy() final { OnDestroyWindow(); }

  UIWindowProperty m_windowProperty;
  Ref<Canvas> m_panelCanvas;
  std::vector<Ref<IWindowListener>> m_windowListenerList;
  // The pictures it showed while covered, held from the moment its last cover starts to leave until it is
  // shown again.
  Residency::HeldAhead m_heldAhead;
  // The images that it showed as its cover came, whose pictures the cover puts away and holds ahead.
  std::vector<Ref<RawImage>> m_coveredImages;
  int m_minPanelDepth = 1;
  bool m_isShown = false;
  bool m_isLock = false;
};

}  // namespace hueloom
