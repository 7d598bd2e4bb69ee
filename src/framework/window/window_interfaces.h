#pragma once

#include "engine/scene/component.h"
#include "framework/window/ui_window_context_data.h"

namespace hueloom {

class BaseWindow;

// Implemented by a window that animates. Each animation calls `onComplete` exactly once, at its end; the
// window stays locked until then. UITweenHelper has the usual ones.
class IWindowAnimation {
 public:
  virtual ~IWindowAnimation() = default;

  virtual void EnterAnimation(const UIWindowContextData& showData, Action onComplete) = 0;
  virtual void ExitAnimation(const UIWindowContextData& hideData, Action onComplete) = 0;
};

// A component of a window's template that follows the window's life. Each call comes after the window's own
// hook.
class IWindowListener {
 public:
  virtual ~IWindowListener() = default;

  virtual BaseWindow* window() const = 0;
  virtual void SetWindow(BaseWindow* window) = 0;

  virtual void OnWindowInit() {}
  virtual void OnWindowInitEnd() {}
  virtual void OnWindowBeforeShow(const UIWindowContextData&) {}
  virtual void OnWindowShow(const UIWindowContextData&) {}
  virtual void OnWindowAfterShow(const UIWindowContextData&) {}
  virtual void OnWindowBeforeHide(const UIWindowContextData&) {}
  virtual void OnWindowHide(const UIWindowContextData&) {}
  virtual void OnWindowAfterHide(const UIWindowContextData&) {}
  virtual void OnWindowReset(const UIWindowContextData&) {}
};

class WindowListener : public Component, public IWindowListener {
 public:
  BaseWindow* window() const override { return m_window; }
  void SetWindow(BaseWindow* window) override;

 private:
  Ref<BaseWindow> m_window;
};

}  // namespace hueloom
