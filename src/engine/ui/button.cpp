/*
 * Turns pointer events into the pressed look and the click of a control. A press starts a tween of
 * `m_press` towards 1 and holds textures, and lifting the finger undoes both. ModifyScope turns
 * `m_press` into a scale, so the transform stays as it was.
 */
#include "engine/ui/button.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/ui/canvas_group.h"

namespace hueloom {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.14f;

}  // namespace

bool Selectable::IsInteractable() const {
  for (const SceneObject* object = sceneObject(); object; object = object->parent()) {
    const auto* group = object->GetComponent<CanvasGroup>();
    // A disabled group is passed over, as if it were not there.
    if (group && group->enabled() && !group->interactable()) return false;
  }
  return m_interactable;
}

void Selectable::OnPointerDown(const PointerEventData& event) {
  if (!event.eligibleForClick || !IsInteractable()) return;
  ShowPressed(true);
  HoldPressed(true);
}

// The click comes after this, and what it opens holds the pages before they could go.
void Selectable::OnPointerUp(const PointerEventData&) {
  ShowPressed(false);
  HoldPressed(false);
}

void Selectable::HoldPressed(bool held) {
  // Holds and releases must balance, so a call that repeats the present state does nothing.
  if (std::exchange(m_holding, held) == held) return;
  for (const Ref<Texture>& texture : m_pressHeld) {
    if (!texture) continue;
    if (held) {
      texture->HoldAhead();
    } else {
      texture->LetGo();
    }
  }
}

void Selectable::OnPointerExit(const PointerEventData&) {
  ShowPressed(false);
}

void Selectable::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  onAnyClick.Raise(this);
  OnClicked();
}

void Selectable::ModifyScope(UiScope& scope) {
  if (!m_interactable) scope.alpha *= disabledAlpha;
  if (m_press == 0) return;
  const float scale = Lerp(1, pressedScale, m_press);
  // Keeps the centre in place: at a scale of 0.95 a centre at x = 100 lands on 95, and the shift
  // adds 5.
  const Vec3 shift(rectTransform()->rect().center() * (1 - scale), 0);
  scope.toCanvas = glm::scale(glm::translate(scope.toCanvas, shift), Vec3(scale, scale, 1));
}

void Selectable::OnDisable() {
  HoldPressed(false);
  m_pressTween.Kill();
  m_press = 0;
}

void Selectable::ShowPressed(bool pressed) {
  // The next tween starts from the current `m_press`, so a release in mid-press does not jump.
  m_pressTween.Kill();
  if (pressedScale == 1 || (!pressed && m_press == 0)) return;
  const auto show = [this](float press) { Change(m_press, press); };
  m_pressTween =
      TweenValue(this, m_press, pressed, pressed ? kPressSeconds : kReleaseSeconds, show).SetRealTime();
}

}  // namespace hueloom
