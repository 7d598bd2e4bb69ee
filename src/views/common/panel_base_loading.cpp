/*
 * Moves a progress bar towards a target from frame to frame. SetTargetProgress asks for the first
 * frame, and OnUpdate asks for the next until the bar has caught up.
 */
#include "views/common/panel_base_loading.h"

#include <algorithm>

#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "framework/window/ui_manager.h"

namespace hueloom {
namespace {

constexpr float kFull = 100;
constexpr float kSpeedStep = 2;
constexpr float kTopSpeed = 75;

const UIResPathAttribute<Panel_BaseLoading> kWindow("UI/Prefabs/Common/Panel_BaseLoading");

}  // namespace

void Panel_BaseLoading::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject())
      .Add({Dialog({Label("Please wait!"), ProgressBar().As("progressBar", progressBar)})});
}

void Panel_BaseLoading::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Top2;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void Panel_BaseLoading::OnBeforeShow(const UIWindowContextData&) {
  // Clears the target as well, so a target set before the show is lost.
  m_progress = m_target = m_speed = 0;
  progressBar->SetFillAmount(0);
}

void Panel_BaseLoading::SetTargetProgress(float target) {
  m_target = target;
  AskWhileBehind();
}

void Panel_BaseLoading::OnUpdate() {
  const float target = std::min(m_target, kFull);
  // A target below the current progress leaves the bar where it is; it never runs backwards.
  if (m_progress >= target) return;
  // Speed grows by 2 per update, not per second, and reaches 75 points a second at the 38th.
  m_speed = std::min(m_speed + kSpeedStep, kTopSpeed);
  m_progress = std::min(m_progress + m_speed * Time::deltaTime(), target);
  progressBar->SetFillAmount(m_progress / kFull);
  // The exact comparison holds because std::min yields kFull itself at the end.
  if (m_progress == kFull && onFinish) onFinish();
  AskWhileBehind();
}

void Panel_BaseLoading::AskWhileBehind() const {
  if (m_progress < std::min(m_target, kFull)) Frames::Next();
}

}  // namespace hueloom
