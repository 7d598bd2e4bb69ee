/*
 * Runs a panel's show and hide as a sequence of hook, optional animation and completion. The
 * public overloads end in RunShow or RunHide, which play an animation only if the panel implements
 * IUIComponentAnimation. Neither calls Init, so the panel's owner does that.
 */
#include "framework/window/base_ui_component.h"

#include "engine/ui/rect_transform.h"

namespace hueloom {

RectTransform* BaseUIComponent::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

void BaseUIComponent::Init() {
  // The flag is set before OnInit runs, so a nested call to Init does nothing.
  if (!std::exchange(m_isInit, true)) OnInit();
}

void BaseUIComponent::Show(AnimateFlag isAnimate) {
  RunShow(bool(isAnimate), nullptr);
}

void BaseUIComponent::Show(Action onFinish) {
  RunShow(true, std::move(onFinish));
}

void BaseUIComponent::Hide(AnimateFlag isAnimate) {
  if (isAnimate) {
    // Goes through the virtual overload, so a panel that overrides Hide(Action) sees animated
    // hides too.
    Hide(Action());
  } else {
    RunHide(false, nullptr);
  }
}

void BaseUIComponent::Hide(Action onFinish) {
  RunHide(true, std::move(onFinish));
}

void BaseUIComponent::SetActive(bool active, bool isAnimate) {
  if (active) {
    Show(isAnimate);
  } else {
    Hide(isAnimate);
  }
}

void BaseUIComponent::RunShow(bool animate, Action onFinish) {
  const Action done = Bind(this, [this, onFinish = std::move(onFinish)] {
    OnAfterShow();
    // Comes after OnAfterShow has lifted the lock.
    if (onFinish) onFinish();
  });
  OnBeforeShow();
  sceneObject()->SetActive(true);
  auto* const animation = animate ? dynamic_cast<IUIComponentAnimation*>(this) : nullptr;
  animation ? animation->EnterAnimation(done) : done();
}

void BaseUIComponent::RunHide(bool animate, Action onFinish) {
  const Action done = Bind(this, [this, onFinish = std::move(onFinish)] {
    // The object stays active until the exit animation has ended, so that the animation can be
    // seen.
    sceneObject()->SetActive(false);
    OnAfterHide();
    if (onFinish) onFinish();
  });
  OnBeforeHide();
  auto* const animation = animate ? dynamic_cast<IUIComponentAnimation*>(this) : nullptr;
  animation ? animation->ExitAnimation(done) : done();
}

}  // namespace hueloom
