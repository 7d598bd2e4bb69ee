/*
 * Carries out the steps of a window's life and passes each on to the listeners found below it.
 * Init and InitEnd run once; a show then goes through BeforeShow, Internal_OnShow and AfterShow,
 * and a hide through the matching three. These steps also keep the shown and locked flags, which
 * WhenUnlocked reads to drop clicks. Hide itself only asks the UIManager.
 */
#include "framework/window/base_window.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/util/debuger.h"
#include "framework/window/ui_event_listener.h"
#include "framework/window/ui_manager.h"

namespace hueloom {

// Init calls this just before OnWindowInit, so a listener can already use its window there.
void WindowListener::SetWindow(BaseWindow* window) {
  m_window = window;
}

RectTransform* BaseWindow::rectTransform() const {
  return RectTransform::Of(sceneObject());
}

void BaseWindow::Hide(AnimateFlag animate) {
  // With no manager there is nothing to hide the window, and none is created for the purpose.
  if (UIManager* manager = UIManager::InstanceNotAutoCreate()) manager->HideWindow(this, animate);
}

void BaseWindow::Hide(Action onComplete) {
  if (UIManager* manager = UIManager::InstanceNotAutoCreate())
    manager->HideWindow(this, std::move(onComplete));
}

Action BaseWindow::WhenUnlocked(Action handler) {
  return Bind(this, [this, handler = std::move(handler)] {
    // The lock is tested at each click, not when the handler is wrapped.
    if (!m_isLock) handler();
  });
}

void BaseWindow::Init() {
  m_panelCanvas = GetComponent<Canvas>();
  if (m_panelCanvas) {
    sceneObject()->GetOrAddComponent<GraphicRaycaster>();
  } else {
    Debuger::LogWarning("can not find Canvas on window, window = " + ShortTypeName(typeid(*this)) +
                        ". you should add Canvas component on window's prefab and enable overrideSorting!");
  }
  const auto listeners = GetComponentsInChildren<IWindowListener>(true);
  // Collected before OnInit, so a listener that OnInit adds is not in the list and hears of
  // nothing.
  m_windowListenerList.assign(listeners.begin(), listeners.end());

  OnInitProperty(m_windowProperty);
  OnInit();
  for (IWindowListener* listener : m_windowListenerList) {
    if (!listener) continue;
    listener->SetWindow(this);
    listener->OnWindowInit();
  }
}

void BaseWindow::InitEnd() {
  OnInitEnd();
  for (IWindowListener* listener : m_windowListenerList) {
    if (listener) listener->OnWindowInitEnd();
  }
}

// The window's own hook runs first, so listeners find whatever it has prepared. A listener whose
// reference has become empty is skipped.
void BaseWindow::Notify(Hook hook, ListenerHook listenerHook, const UIWindowContextData& data) {
  (this->*hook)(data);
  for (IWindowListener* listener : m_windowListenerList) {
    if (listener) (listener->*listenerHook)(data);
  }
}

void BaseWindow::BeforeShow(const UIWindowContextData& showData) {
  // The flags change after the hooks, so during OnBeforeShow IsShown and IsLock still answer as
  // they did before the show.
  Notify(&BaseWindow::OnBeforeShow, &IWindowListener::OnWindowBeforeShow, showData);
  m_isShown = true;
  m_isLock = true;
}

void BaseWindow::Internal_OnShow(const UIWindowContextData& showData) {
  Notify(&BaseWindow::OnShow, &IWindowListener::OnWindowShow, showData);
}

void BaseWindow::AfterShow(const UIWindowContextData& showData) {
  // Unlocked before the hooks, so that OnAfterShow may already ask for a hide.
  m_isLock = false;
  // Its images hold what they show now; what none shows any longer goes.
  m_heldAhead.Release();
  Notify(&BaseWindow::OnAfterShow, &IWindowListener::OnWindowAfterShow, showData);
}

void BaseWindow::BeforeHide(const UIWindowContextData& hideData) {
  Notify(&BaseWindow::OnBeforeHide, &IWindowListener::OnWindowBeforeHide, hideData);
  m_isLock = true;
}

void BaseWindow::Internal_OnHide(const UIWindowContextData& hideData) {
  Notify(&BaseWindow::OnHide, &IWindowListener::OnWindowHide, hideData);
}

void BaseWindow::AfterHide(const UIWindowContextData& hideData) {
  // Both flags are cleared first, so OnAfterHide sees a window that is hidden and free to be shown
  // again.
  m_isShown = false;
  m_isLock = false;
  Notify(&BaseWindow::OnAfterHide, &IWindowListener::OnWindowAfterHide, hideData);
}

void BaseWindow::ResetWindow(const UIWindowContextData& data) {
  Notify(&BaseWindow::OnResetWindow, &IWindowListener::OnWindowReset, data);
}

void BaseWindow::AfterAddBgMask(SceneObject* maskObject) {
  m_BgMaskObj = maskObject->GetComponent<Image>();
  UIEventListener::Get(maskObject)->onClick = Bind(this, WhenUnlocked([this] { OnClickBgMask(); }));
  // Comes last, so an override finds m_BgMaskObj set and may replace the click handler.
  OnAddBgMask(maskObject);
}

void BaseWindow::InputKeyUpdate() {
  if (Input::WasPressed(Key::Back)) {
    const UIManager* const manager = UIManager::InstanceNotAutoCreate();
    // Only a callback that is set and returns false holds the back key up. OnInputKeyUpdate below
    // runs either way. The lock is not consulted here, but a Hide from OnAndroidBackDown is still
    // refused while the window is locked.
    const bool vetoed = manager && manager->onCheckAndroidBackDown && !manager->onCheckAndroidBackDown();
    if (!vetoed) OnAndroidBackDown();
  }
  OnInputKeyUpdate();
}

void BaseWindow::OnFirstFrame() {
  // Runs once, before OnStart, so buttons made in OnStart or later do not reach OnClickButton.
  for (Button* button : GetComponentsInChildren<Button>(true)) {
    // The event is the button's own, so the button outlives this listener.
    button->onClick.Add(this, WhenUnlocked([this, button] { OnClickButton(button->sceneObject()); }));
  }
  OnStart();
}

}  // namespace hueloom
