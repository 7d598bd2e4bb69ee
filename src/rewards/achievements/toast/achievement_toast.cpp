/*
 * Shows a banner for a reached level, plays its reveal and hides it again. ShowView chooses
 * between opening the window, restarting it and opening it after a delay, depending on how far an
 * earlier banner has got. Announce sets the content and runs the timed sequence, whose end calls
 * Hide. The skeleton animation runs beside that sequence, and both rely on kRevealTime to meet at
 * the same moment.
 */
#include "rewards/achievements/toast/achievement_toast.h"

#include "app/data/data_helper.h"
#include "engine/ui/ui_tweens.h"
#include "framework/window/ui_manager.h"
#include "rewards/achievements/achievement_badge.h"
#include "rewards/achievements/achievement_table.h"
#include "widgets/skeleton/ui_skeleton_player.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

constexpr float kEnterTime = 0.8f;
constexpr float kExitTime = 0.5f;

}  // namespace

BaseWindow* AchievementToast::ShowView(AchievementCategroy bigCategory, int smallCategory, int level) {
  const AchievementLevel reached{bigCategory, smallCategory, level};
  const UIWindowContextData context("", reached);
  UIManager* const windows = UIManager::Instance();
  AchievementToast* const toast = windows->GetWindow<AchievementToast>();
  if (!toast || !toast->IsShown()) return windows->ShowWindow<AchievementToast>(context);

  // The manager would refuse a window that is up, and the level would go unannounced.
  if (toast->seq.isActive()) {
    toast->Announce(reached);
    toast->skeletonPlayer->Play(0, false, true);
  } else {
    // The sequence is over and the banner is fading out. The delay of 0.6 s outlasts the fade of
    // 0.5 s, so the window is down when it is asked to show again.
    windows->ShowWindowDelay<AchievementToast>(kExitTime + 0.1f, context);
  }
  return toast;
}

void AchievementToast::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup2;
  property.allowBecomeTopWindow = false;
}

void AchievementToast::OnBeforeShow(const UIWindowContextData& showData) {
  if (const auto* const reached = showData.DataAs<AchievementLevel>()) Announce(*reached);
}

void AchievementToast::Reset(const AchievementLevel& reached) {
  // The old sequence has to go first, as its end would hide the banner while the new level is on
  // it.
  seq.Kill();
  const auto [big, small, level] = reached;
  img_main->SetSprite(AchievementSprite(big, small));
  if (const AchievementConfig* row = DataHelper::GetAchievementConfig(big, small, level)) {
    txt_number->SetText(AchievementCountText(row->needCount));
    txt_title->SetText(LocalizeText(row->titleKey));
    txt_describe->SetText(row->GetDescribe());
  }
  // The badge starts invisible and at 0.8 of its size, which is where the tweens in Announce pick
  // it up.
  img_main->SetColor(Color::White().WithAlpha(0));
  img_main->transform()->SetLocalScale(Vec3(0.8f));
  plate->SetAlpha(0);
}

// The plate and badge start to fade in at 1.5 s, the badge is opaque at 1.8 s and at full size at
// 2.3 s, and the banner leaves at 2.8 s.
void AchievementToast::Announce(const AchievementLevel& reached) {
  Reset(reached);
  seq = Sequence(this)
            .AppendInterval(kRevealTime)
            .Append(TweenFade(plate, 1, 0.1f))
            .Join(TweenColor(img_main, Color::White(), 0.3f))
            .Append(TweenScale(img_main->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack))
            .AppendInterval(0.5f)
            .OnComplete([this] { Hide(); });
}

// The entrance takes 0.8 s, less than kRevealTime, so the banner has settled before the badge
// appears. The fade and the drop last equally long, and the fade alone reports the end.
void AchievementToast::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  cg->SetAlpha(0);
  rect_main->SetAnchoredPosition({0, kRaisedY});
  TweenFade(cg, 1, kEnterTime).OnComplete(std::move(onComplete));
  TweenAnchorPosY(rect_main, 0, kEnterTime).SetEase(Ease::OutBack);
  skeletonPlayer->Play(0, false, true);
}

void AchievementToast::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  cg->SetAlpha(1);
  TweenFade(cg, 0, kExitTime).OnComplete(std::move(onComplete));
}

}  // namespace hueloom
