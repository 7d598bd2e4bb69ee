/*
 * Fills the time between the launch screen and the main view: it takes over the launch picture,
 * plays a looping-style waiting animation and waits for onDataInitFinish. If the launch screen's
 * instance exists, its panel is moved into this window. That instance is released only when this
 * window is destroyed, because the picture is in use until then.
 */
#include "views/start/panel_pre_loading.h"

#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "app/launch/panel_enter_game.h"
#include "engine/animation/skeleton_data.h"
#include "framework/util/game_util.h"
#include "framework/window/ui_manager.h"
#include "views/main/panel_game_main_view.h"
#include "widgets/skeleton/ui_skeleton_player.h"

namespace hueloom {
namespace {

constexpr const char* kWaitingAnimation = "XH";

const UIResPathAttribute<Panel_PreLoading> kWindow("UI/Prefabs/LoadingView/Panel_PreLoading");

// Three shards of the game's mark, hopping one after another.
SkeletonData MakeWaitingRig() {
  constexpr float kPeriod = 1.1f;
  const Color colors[] = {theme::kCoral, theme::kGold, theme::kPrimary};

  SkeletonData rig{.bones = {}, .slots = {}, .clips = {{kWaitingAnimation, {}}}};
  // The shards stand at x = -64, 0 and 64. Shard 0 takes off at 0.01, peaks at 0.26 and lands at
  // 0.51; shard 2 does so at 0.29, 0.54 and 0.79. All are down well before the period ends at 1.1,
  // which leaves a pause.
  for (int i = 0; i < std::ssize(colors); ++i) {
    // One name ties together the bone, its slot and its track, so the three must keep matching.
    const std::string name = "shard" + std::to_string(i);
    const float start = 0.01f + 0.14f * i;
    rig.bones.push_back({.name = name, .position = {64 * (i - 1), 0}});
    rig.slots.push_back(
        {.name = name, .bone = name, .sprite = "launch_shard", .size = {44, 60}, .color = colors[i]});
    rig.clips[0].tracks.push_back(
        {name, BoneChannel::Y, {{0, 0}, {start, 0}, {start + 0.25f, 36}, {start + 0.5f, 0}, {kPeriod, 0}}});
  }
  return rig;
}

const SkeletonData kWaitingRig = MakeWaitingRig();

}  // namespace

void Panel_PreLoading::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject())
      .Add({
          Box(theme::kPaper).As("launchPanelSlot", launchPanelSlot),
          Animated(kWaitingRig, 200).At(Anchor::MiddleCenter, 0, -330).As("player", player),
      });
}

void Panel_PreLoading::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Top2;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void Panel_PreLoading::OnBeforeShow(const UIWindowContextData&) {
  player->Play(kWaitingAnimation, true, true);
  GameResponse::Common::onDataInitFinish.Add(this, &Panel_PreLoading::OnDataInitFinish);
  if (const Panel_EnterGame* const launch = Panel_EnterGame::Instance()) {
    launch->panel->SetParent(launchPanelSlot);
    launch->panel->Stretch();
  }
}

void Panel_PreLoading::OnDestroyWindow() {
  if (Panel_EnterGame* const launch = Panel_EnterGame::Instance()) launch->Release();
}

void Panel_PreLoading::OnDataInitFinish() {
  // The main view is requested before this window goes, so that it can take over the screen. The
  // memory sweep follows the destruction, when the window no longer needs its picture. Nothing
  // after DestroyWindow touches a member, and a later change should keep to that.
  UIManager::Instance()->ShowWindow<Panel_GameMainView>();
  UIManager::Instance()->DestroyWindow(this);
  GameUtil::ClearMemory(true);
  UIBridge::onEnterGameView.Raise({.isMainView = true});
}

}  // namespace hueloom
