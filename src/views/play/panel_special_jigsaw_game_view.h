#pragma once

#include "app/config/server_config_helper.h"
#include "framework/window/base_window.h"
#include "jigsaw/pjigsaw_response.h"
#include "rewards/reward_window/i_prop_show_window.h"
#include "views/level/jigsaw_ui_bridge.h"
#include "views/play/game_view_panels.h"

namespace hueloom {

class Button;
class GameViewMagicPropComp;
class GameViewProgressComp;
class HideNumberGuideComp;
class PopRewardTip;
class SimpleSettingItem;
class SpecialDargScollCtrl;
class SpecialJigsawGameViewRecord;
class UserGuideComp;
struct SettingValueChangedArgs;

// The controls over the board of a puzzle in play. It opens under the loading view, starts its guides when
// that has gone, and hands the puzzle back through onSpecialJigsawGameViewExit once it has hidden.
class Panel_SpecialJigsawGameView : public BaseWindow, public IWindowAnimation, public IPropShowWindow {
 public:
  // Whether the board shows the pieces' numbers.
  static inline bool m_GameSettingStatus_ShowNumber = true;

  // Null until the window has been created.
  static Panel_SpecialJigsawGameView* Instance() { return s_instance; }
  // The only way to show it: without a loaded puzzle there is nothing to play.
  static void ShowView(SpecialJigsawGameLoadFinishData::Ptr loadFinishData);
  void HideView(JigsawGameViewExitReason exitReason);

  bool GetBottomIsHideOrInAnimation() const { return m_panels.GetBottomIsHideOrInAnimation(); }
  RectTransform* GetWandRect() const override;

  // From 0 to 1.
  void UpdateProgress(float progress);
  void RefreshBannerAndUI() { AdjustBottomPanel(); }
  // The first-puzzle guide.
  void HideGuide();
  // The count on the button, which lags while won wands are still in the air.
  static int GetMagicNum();
  // `change` is added, so a spent wand is -1.
  static void UseMagicNum(int change);

 private:
  void BuildLayout(RectTransform* root) override;
  void OnInitProperty(UIWindowProperty& property) override {
    property.windowType = UIWindowType::Normal;
    property.opaque = true;  // The board lies behind it, over the whole screen.
  }
  void OnInit() override { s_instance = this; }
  void OnInitEnd() override;
  void OnBeforeShow(const UIWindowContextData& showData) override;
  void OnAfterShow(const UIWindowContextData&) override;
  void OnBeforeHide(const UIWindowContextData&) override;
  void OnAfterHide(const UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { OnBackBtnClick(); }
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override { onComplete(); }
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override {
    m_panels.PlayExit(onComplete);
  }

  const SpecialJigsawGameLoadFinishData& puzzle() const { return *viewData.loadFinishData; }
  bool isStripAlwaysShown() const { return hidePuzzleType == GameViewHidePuzzleType::likePaint; }
  bool isBusy() const { return IsLock() || is_pre_complete; }
  void RegisterEvents();
  void ApplySettings();
  void AdjustBottomPanel();
  void SetDargScrollItems();

  void OnBackBtnClick();
  void OnSettingBtnClick();
  void OnShowNumberItemClick();
  void OnSettingValueChanged(const SettingValueChangedArgs& args);

  void RefreshMagicNum();
  void OnMagicBtnClick();
  bool UseMagic();
  Routine PlayMagicAni(std::vector<int> ids);

  void OnChunkCompleted(const ChunkCompletedArgs& args);
  void OnNeedShowOrHideChunkList(const NeedShowOrHideChunkListArgs& args);
  void OnChunkLongPress(const ChunkLongPressArgs& args);
  void OnPJigsawPreCompleted();
  void OnPJigsawCompleted();

  void OnLoadingViewExit(const SpecialJigsawGameLoadingViewExitArgs& args);
  void CheckToShowGuide();
  void StartGuideOnStrip();
  void CheckToAutoShowChunkList();
  void CheckToShowHideNumberGuide();

  static inline Ref<Panel_SpecialJigsawGameView> s_instance;

  GameViewPanels m_panels;
  Ref<Button> btn_back;
  Ref<Button> btn_Setting;
  Ref<SimpleSettingItem> showNumberItem;
  Ref<GameViewMagicPropComp> magicPropComp;
  Ref<GameViewProgressComp> progressComp;
  Ref<RectTransform> rect_bottomContent;
  Ref<SpecialDargScollCtrl> dragScrollView;
  Ref<SpecialJigsawGameViewRecord> gameViewRecord;
  Ref<PopRewardTip> prt;
  Ref<UserGuideComp> userGuideComp;
  Ref<HideNumberGuideComp> hideNumberGuide;

  SpecialJigsawGameViewData viewData;
  std::optional<Object> m_visit;  // Owns the subscriptions, from a show to the end of its hide.
  GameViewHidePuzzleType hidePuzzleType = GameViewHidePuzzleType::normal;
  bool is_pre_complete = false;           // The last piece is placed and the board is celebrating.
  bool m_NeedShowGuide = false;           // The first-puzzle guide has yet to end.
  bool m_ShowChunkListWithGuide = false;  // The guide is about to raise the strip itself.
};

}  // namespace hueloom
