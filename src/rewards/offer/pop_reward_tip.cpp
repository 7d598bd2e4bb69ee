/*
 * Builds the badge and drives it by two means: a tween slides it between a hidden and a shown
 * position, and `Update` drains its ring from the game time. `m_run` links them, as `Show` sets it
 * and `Hide` clears it, after which `Update` does nothing.
 */
#include "rewards/offer/pop_reward_tip.h"

#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "engine/ui/ui_tweens.h"
#include "telemetry/statistics_helper_new.h"

namespace hueloom {
namespace {

constexpr float kHiddenX = -150;
constexpr float kShownX = 45;
// With its shadow and its tag, the badge just fits beyond the edge.
constexpr float kDiameter = 124;

}  // namespace

kit::Node PopRewardTip::Build(float bottom) {
  using namespace kit;
  const auto ring = [](Color color) {
    return Circle(color, kDiameter - 10).With<Image>([](Image& image) {
      image.SetStroke(8);
      image.SetFillMethod(Image::FillMethod::Radial360);
    });
  };

  Node badge = Circle(theme::kCard, kDiameter).Shadow().Clickable().At(Anchor::LowerLeft, kHiddenX, bottom);
  auto& tip = *badge.object()->AddComponent<PopRewardTip>();
  // Only the gold ring is bound to `img_progress`; the tinted one stays a full circle as its
  // track.
  badge.As(tip.btn_main)
      .As(tip.rect)
      .Add({
          ring(theme::kGoldTint),
          ring(theme::kGold).As("img_progress", tip.img_progress),
          Icon("icon_wand", theme::kGold),
          Circle(theme::kPrimary, 52)
              .At(Anchor::UpperRight, -10, -10)
              .Add({Icon("icon_play", theme::kCard, 32)}),
      });
  return badge;
}

void PopRewardTip::Init(Action click) {
  btn_main->onClick.Add(this, [this, click = std::move(click)] {
    // `click` may be empty. The badge then goes without a slide.
    if (click) click();
    Hide(false);
  });
}

void PopRewardTip::Show(float endingTime) {
  if (endingTime <= Time::time()) return;
  m_startTime = Time::time();
  m_endingTime = endingTime;
  m_run = true;
  Frames::Next();
  img_progress->SetFillAmount(1);
  SlideTo(kShownX);
  StatisticsHelper_New::Send_Wand_Popup(StatisticsHelper_New::Action_Wand_Popup::Show);
}

void PopRewardTip::Hide(bool animate) {
  m_run = false;
  SlideTo(kHiddenX);
  // Takes the new slide straight to its end, so the badge is out of view at once.
  if (!animate) m_slide.Complete();
}

void PopRewardTip::SlideTo(float x) {
  // Ends the earlier slide first, or two tweens would move the same rectangle.
  m_slide.Kill();
  m_slide = TweenAnchorPosX(rect, x, 0.5f).SetEase(Ease::OutCubic);
}

void PopRewardTip::Update() {
  if (!m_run) return;
  // The share of time left: from 100 to 106, it is 0.5 at 103. The check in `Show` keeps the
  // divisor above zero.
  const double left = 1 - (Time::time() - m_startTime) / (m_endingTime - m_startTime);
  img_progress->SetFillAmount(static_cast<float>(left));
  if (left < 0.01) return Hide(true);
  Frames::Next();
}

}  // namespace hueloom
