#pragma once

#include <map>

#include "framework/window/base_window.h"
#include "rewards/reward_window/base_reward_item.h"
#include "rewards/wands/prop_types.h"

namespace hueloom {

class Button;
class ScaleEffectTool;

// The window's show data, as the context's free data object.
struct RewardWindownParam {
  RewardItemType rit = RewardItemType::NormalWands;
  PropChangedReason reason{};
};

enum class RewardWindowAnimationStage { Enter = 0, CanClick = 1, Fly = 2 };

// Celebrates the wands that the counters do not show yet: presents them, waits for a tap, flies them to a
// counter, raising the shown count as each lands, and closes. A wand from the idle offer flies at once.
class RewardWindow : public BaseWindow {
 public:
  static bool HaveRewardItemType(RewardItemType checkV, RewardItemType type);

  RewardWindowAnimationStage AniStage() const { return m_aniStage; }

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnShow(const UIWindowContextData& showData) override;
  void OnBeforeHide(const UIWindowContextData& hideData) override;

  void ListRewards(RewardItemType types);
  void ResetItems(float alpha, float scale);
  void PlayEntry();
  void EndEntry();
  void Claim();
  RectTransform* ChooseCounter();
  void OnShowProxyChanged();

  Curve curve_title_show;
  Curve curve_item_scale_show;
  Curve curve_item_scale_move;
  Curve curve_item_move;
  Curve curve_item_fade_out;
  std::vector<Ref<BaseRewardItem>> baseRewardItemList;
  Ref<Button> btn_claim;
  Ref<Button> btn_mask;
  Ref<RectTransform> rect_title;
  Ref<RectTransform> rect_claimBtn;
  Ref<RectTransform> rect_wandProp;
  Ref<CanvasGroup> cg_mask;
  Ref<CanvasGroup> cg_title;
  Ref<Text> txt_prop;
  Ref<Text> txt_title;
  Ref<ScaleEffectTool> set;

  std::map<RewardItemType, Ref<BaseRewardItem>> baseRewardItem_dic;
  std::vector<RewardItemPair> animationPairList;
  RewardWindowAnimationStage m_aniStage = RewardWindowAnimationStage::Enter;
};

}  // namespace hueloom
