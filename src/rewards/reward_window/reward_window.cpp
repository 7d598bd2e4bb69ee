/*
 * Works as a small state machine: `OnBeforeShow` lists the rewards and resets the window, `OnShow`
 * plays the entry, `EndEntry` opens it to taps, and `Claim` starts the flight that ends in
 * closing. `m_aniStage` guards the steps, so that a tap counts only between entry and flight. The
 * list of pairs made before the show is what both the entry and the flight walk through, so it
 * must not change in between.
 */
#include "rewards/reward_window/reward_window.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/sound/game_sound_help.h"
#include "framework/window/ui_manager.h"
#include "rewards/reward_window/i_prop_show_window.h"
#include "rewards/wands/wand_counter.h"
#include "views/common/panel_top_mask_window.h"
#include "widgets/buttons/scale_effect_tool.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

using Stage = RewardWindowAnimationStage;

constexpr float kThinMask = 0.35f;

RewardWindownParam ParamOf(const UIWindowContextData& showData) {
  const auto* const param = showData.DataAs<RewardWindownParam>();
  // Without show data the defaults apply: normal wands, and a reason that takes the ordinary
  // entry.
  return param ? *param : RewardWindownParam();
}

}  // namespace

bool RewardWindow::HaveRewardItemType(RewardItemType checkV, RewardItemType type) {
  // With both bits set, 12 & 4 gives 4, so the daily type is found; 8 & 4 gives 0.
  return (static_cast<int>(checkV) & static_cast<int>(type)) > 0;
}

void RewardWindow::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Top;
  property.bgMaskMode = UIWindowBgMaskMode::Normal;
}

void RewardWindow::OnInit() {
  // Keyed by type for the `at` lookups below, which throw if a listed type has no item in the
  // layout.
  for (BaseRewardItem* item : baseRewardItemList) baseRewardItem_dic[item->itemType] = item->OnInit();
  btn_claim->onClick.Add(this, &RewardWindow::Claim);
  btn_mask->onClick.Add(this, &RewardWindow::Claim);
}

void RewardWindow::OnBeforeShow(const UIWindowContextData& showData) {
  const RewardWindownParam param = ParamOf(showData);
  const bool isDaily = param.reason == PropChangedReason::DailyWandsReward;
  txt_title->SetText(LocalizeText(isDaily ? "Privilege Wands" : "Your Wands"));
  txt_prop->SetText(ShownWandsText());
  ListRewards(param.rit);

  // A window shown again still carries what the last flight left behind, such as a faded mask and
  // title, so each of these is set anew.
  m_aniStage = Stage::Enter;
  cg_mask->SetAlpha(1);
  cg_title->SetAlpha(0);
  rect_title->SetLocalScale(0);
  rect_claimBtn->SetLocalScale(0);
  rect_wandProp->sceneObject()->SetActive(false);
  GameResponse::Data::onShowProxyChanged.Add(this, &RewardWindow::OnShowProxyChanged);
}

// Not before the show: a flight is aimed at the laid-out window, and the input mask must come above it.
void RewardWindow::OnShow(const UIWindowContextData& showData) {
  if (ParamOf(showData).reason != PropChangedReason::PopReward) return PlayEntry();
  // The wand from the idle offer skips the entry: its item stands at full size in the centre, and
  // the stage is set by hand because `Claim` ignores any other.
  ResetItems(1, 1);
  cg_mask->SetAlpha(kThinMask);
  m_aniStage = Stage::CanClick;
  Claim();
}

void RewardWindow::OnBeforeHide(const UIWindowContextData&) {
  GameResponse::Data::onShowProxyChanged.Remove(this);
  Tweens::Kill(this);
  // If the window goes while the entry is still playing, its completion no longer comes, and the
  // top mask would stay open and block input.
  if (m_aniStage == Stage::Enter) EndEntry();
}

void RewardWindow::ListRewards(RewardItemType types) {
  animationPairList.clear();
  // The wands that the counters do not show yet. With 8 real and 4 shown, 4 are missing; a daily
  // reward takes 3 of them, and the remaining 1 gets a normal item even if the caller did not ask
  // for one.
  int missing = DataHelper::GetPropCount(PropType::Wand) - DataHelper::GetPropCount_Show(PropType::Wand);
  if (HaveRewardItemType(types, RewardItemType::DailyWands)) {
    animationPairList.push_back({RewardItemType::DailyWands, kDailyWandCount});
    missing -= kDailyWandCount;
  }
  if (HaveRewardItemType(types, RewardItemType::NormalWands) || missing > 0) {
    // A normal reward that was asked for is listed even with nothing missing. Its count is then 0,
    // never negative, so its landing cannot lower the shown count.
    animationPairList.push_back({RewardItemType::NormalWands, std::max(missing, 0)});
  }
}

void RewardWindow::ResetItems(float alpha, float scale) {
  for (BaseRewardItem* item : baseRewardItemList) item->SetOff();
  for (const RewardItemPair& pair : animationPairList) {
    BaseRewardItem* const item = baseRewardItem_dic.at(pair.itemType);
    item->SetOn();
    item->SetEffectOff();
    item->Refresh(pair);
    item->Cg()->SetAlpha(alpha);
    item->Rect()->SetAnchoredPosition(Vec2(0));
    item->Rect()->SetLocalScale(scale);
  }
}

void RewardWindow::PlayEntry() {
  constexpr float kItemStart = 0.5f;
  constexpr float kItemSeconds = 0.45f;
  // Blocks input during the entry. `EndEntry` is the counterpart, reached from the sequence's
  // completion or from `OnBeforeHide`.
  Panel_TopMaskWindow::OpenTopMask();
  ResetItems(0, 0.5f);

  // Tied to this window, so that `Tweens::Kill(this)` can stop it on hiding.
  const Sequence entry(this);
  entry.Insert(0, TweenFade(cg_title, 1, 0.25f));
  entry.Insert(0, TweenScale(rect_title, 1.0f, 0.5f).SetEase(curve_title_show));
  const bool isAlone = animationPairList.size() == 1;
  // Two rewards start at slot 1 and so sit left and right of the centre. A single one stays in the
  // centre, grows to 1.5 and fades in earlier.
  int slot = animationPairList.size() == 2 ? 1 : 0;
  for (const RewardItemPair& pair : animationPairList) {
    BaseRewardItem* const item = baseRewardItem_dic.at(pair.itemType);
    entry.Insert(kItemStart,
                 item->DoLocalScaleAni(isAlone ? 1.5f : 1, kItemSeconds).SetEase(curve_item_scale_show));
    entry.Insert(isAlone ? 0.25f : kItemStart, item->DoFadeAni(1, kItemSeconds));
    if (!isAlone) entry.Insert(kItemStart, item->DoAnchorPosAni(slot++, kItemSeconds));
  }
  entry.InsertCallback(kItemStart, [] { GameSoundHelp::PlaySound2D("UI_Wand_Buy"); });
  entry.Insert(1.1f, TweenScale(rect_claimBtn, 1.0f, 0.5f).SetEase(Ease::OutBack));
  entry.OnComplete([this] { EndEntry(); });
}

void RewardWindow::EndEntry() {
  Panel_TopMaskWindow::CloseTopMask();
  m_aniStage = Stage::CanClick;
}

void RewardWindow::Claim() {
  if (m_aniStage != Stage::CanClick) return;
  // Set before anything else, so that a second tap, on the button or the mask, cannot start
  // another flight and count the wands twice.
  m_aniStage = Stage::Fly;
  TweenFade(cg_title, 0, 1);
  TweenScale(rect_claimBtn, 0.0f, 0.5f);

  // The items are anchored at the centre of this window, which is the origin of its space.
  const Vec2 target = ChooseCounter()->RectIn(transform()).center();
  const Sequence flight(this);
  float delay = 0;
  for (const RewardItemPair& pair : animationPairList) {
    BaseRewardItem* const item = baseRewardItem_dic.at(pair.itemType);
    // Each item adds its own share as it lands, so the counter rises in steps. The count is
    // copied, because the callback outlives this loop.
    const auto land = [item, count = pair.count] {
      item->SetOff();
      DataHelper::AddPropCount_Show(PropType::Wand, count);
    };
    item->SetEffectOn();
    flight.Insert(delay, item->DoLocalScaleAni(0.4f, 0.5f).SetEase(curve_item_scale_move));
    flight.Insert(delay, item->DoAnchorPosAni(target, 1, land).SetEase(curve_item_move).OnStart([] {
      GameSoundHelp::PlaySound2D("UI_Wand_Fly");
    }));
    flight.Insert(delay, item->DoFadeAni(0, 0.5f).SetEase(curve_item_fade_out));
    delay += 0.2f;
  }
  // The delay has already grown past the last item. With two rewards they leave at 0 and 0.2 and
  // land by 1.2; the mask starts to fade at 1.4, and the window closes after that.
  flight.Insert(delay + 1, TweenFade(cg_mask, 0, 0.5f));
  flight.OnComplete([this] { Close(); });
}

// Has side effects besides its answer: it either thins the mask or turns on the window's own
// counter. The loop runs to the end on purpose, since a later window replaces an earlier match.
RectTransform* RewardWindow::ChooseCounter() {
  RectTransform* counter = nullptr;
  for (const BaseWindow* window : UIManager::Instance()->GetAllShownWindows()) {
    if (const auto* host = dynamic_cast<const IPropShowWindow*>(window)) counter = host->GetWandRect();
  }
  if (counter) {
    // That counter lies under the mask.
    TweenFade(cg_mask, kThinMask, 0.3f);
    return counter;
  }
  // Kept off until now, as it is needed only when no shown window offers a counter.
  rect_wandProp->sceneObject()->SetActive(true);
  return rect_wandProp;
}

void RewardWindow::OnShowProxyChanged() {
  txt_prop->SetText(ShownWandsText());
  set->PlayScale();
}

}  // namespace hueloom
