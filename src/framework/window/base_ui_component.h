#pragma once

#include "engine/scene/transform.h"
#include "framework/window/animate_flag.h"

namespace hueloom {

class RectTransform;

// Implemented by a panel that animates. Each animation calls `onFinish` exactly once, at its end.
class IUIComponentAnimation {
 public:
  virtual ~IUIComponentAnimation() = default;

  virtual void EnterAnimation(Action onFinish) = 0;
  virtual void ExitAnimation(Action onFinish) = 0;
};

// Base of a reusable panel inside a window, which initialises, shows and hides it. Showing a shown panel runs
// its hooks again. A panel that overrides a Before or After hook calls the base, which keeps the lock.
class BaseUIComponent : public Component {
 public:
  RectTransform* rectTransform() const;
  virtual bool isShown() const { return sceneObject()->activeSelf(); }
  // Set while the panel shows or hides. It is the panel's to consult.
  virtual bool isLock() const { return m_isLock; }
  virtual void SetIsLock(bool isLock) { m_isLock = isLock; }

  // Runs OnInit the first time.
  void Init();
  void Show(AnimateFlag isAnimate = true);
  void Show(Action onFinish);
  virtual void Hide(AnimateFlag isAnimate = true);
  virtual void Hide(Action onFinish);
  void SetActive(bool active, bool isAnimate);
  void Release() { OnRelease(); }

 protected:
  virtual void OnInit() {}
  virtual void OnBeforeShow() { m_isLock = true; }
  virtual void OnAfterShow() { m_isLock = false; }
  virtual void OnBeforeHide() { m_isLock = true; }
  virtual void OnAfterHide() { m_isLock = false; }
  virtual void OnRelease() { Destroy(sceneObject()); }

 private:
  void RunShow(bool animate, Action onFinish);
  void RunHide(bool animate, Action onFinish);

  bool m_isInit = false;
  bool m_isLock = false;
};

}  // namespace hueloom
