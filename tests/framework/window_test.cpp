/*
 * Drives real windows through the UI manager and checks what they report. Probe windows write each
 * hook they receive into a diary string, so a test compares the exact order of calls by emptying
 * the diary, acting, then reading it. The fixture registers the window types before each test, and
 * frames or seconds are run by hand so that animations and delays advance under the test's
 * control. The later tests run the open and close presets against paused time, and check a single
 * panel's lock with an animation that the test itself ends.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/util/game_util.h"
#include "framework/window/base_ui_component.h"
#include "framework/window/ui_effect_render_order.h"
#include "framework/window/ui_manager.h"
#include "framework/window/ui_tween_helper.h"
#include "support/engine_test.h"
#include "support/gestures.h"
#include "support/test_windows.h"
#include "support/window_commands.h"

namespace hueloom::test {
namespace {

using Data = UIWindowContextData;
using Layer = UIWindowType;
using Mask = UIWindowBgMaskMode;
using Names = std::vector<std::string>;

// Window pixels: the window is 648 by 1152, so this is its exact middle, where the panel sits.
constexpr Vec2 kOnButton{324, 576};
// Near a corner, outside the panel unless a test stretches it, so a tap here meets the mask or
// nothing.
constexpr Vec2 kOnMask{20, 20};

// A button in the middle of the screen, and a diary of the hooks.
template <Layer layer, Mask mask = Mask::None>
struct Probe : BaseWindow {
  void BuildLayout(RectTransform* root) override {
    panel = RectTransform::Create("panel", root->sceneObject());
    panel->sceneObject()->AddComponent<Image>();
    panel->sceneObject()->AddComponent<Button>();
    panel->sceneObject()->AddComponent<CanvasGroup>();
  }
  void OnInitProperty(UIWindowProperty& property) override {
    property.windowType = layer;
    property.bgMaskMode = mask;
    // Popup2 windows are kept from becoming the top window, which is why a toast never receives
    // the back key.
    property.allowBecomeTopWindow = layer != Layer::Popup2;
    // Fixed windows outlive DestroyAllWindow; only a call naming the window, HideWindowAndDestroy,
    // removes one.
    property.dontDestroy = layer == Layer::Fixed;
  }
  void OnBeforeShow(const Data& data) override {
    // The note is glued to the hook's name, so ":hello" gives "before-show:hello ", and a call
    // without a note leaves the plain name.
    diary += "before-show" + data.Get<std::string>("note") + " ";
  }
  void OnAfterShow(const Data&) override { diary += "after-show "; }
  void OnBeforeHide(const Data&) override { diary += "before-hide "; }
  void OnAfterHide(const Data& data) override { diary += "after-hide" + data.Get<std::string>("note") + " "; }
  void OnClickButton(SceneObject*) override { diary += "button "; }
  void OnClickBgMask() override { diary += "mask "; }
  void OnAndroidBackDown() override { diary += "back "; }

  // Reads and empties in one step, so each expectation covers only what happened since the last
  // one.
  std::string TakeDiary() { return std::exchange(diary, ""); }
  Image* maskImage() const { return m_BgMaskObj; }

  Ref<RectTransform> panel;
  std::string diary;
};

struct Page : Probe<Layer::Normal> {};
struct Bar : Probe<Layer::Fixed> {};
struct Toast : Probe<Layer::Popup2> {};
struct Unregistered : Probe<Layer::Normal> {};

// Carries a nested canvas and a particle effect with orders of their own, 9 and 4. The manager
// packs them right above the window's base while keeping their relative order: base 300, effect
// 301, canvas 302.
struct Layered : Probe<Layer::Popup, Mask::Normal> {
  void BuildLayout(RectTransform* root) override {
    Probe::BuildLayout(root);
    panel->sceneObject()->AddComponent<Canvas>()->SetSortingOrder(9);
    SceneObject* const effect = SceneObject::Create("effect", root->sceneObject());
    particles = effect->AddComponent<ParticleSystem>();
    effect->AddComponent<UIEffectRenderOrder>()->SetSortingOrder(4);
  }
  Ref<ParticleSystem> particles;
};

// One pair of open and close animations. runsWhilePaused says whether the pair still advances at a
// time scale of zero, and the preset test derives its lock expectation from it.
struct Preset {
  const char* name;
  void (*open)(Transform*, Graphic*, Action);
  void (*close)(Transform*, Graphic*, Action);
  bool runsWhilePaused;
};
const Preset kPresets[] = {
    {"Fade",
     [](Transform* bg, Graphic* mask, Action done) {
       // PopupOpen takes the mask's final alpha as an extra argument, so a lambda fits it to the
       // common signature. 0.7 is the alpha the preset test expects of every preset.
       UITweenHelper::PopupOpen(bg, mask, 0.7f, std::move(done));
     },
     &UITweenHelper::PopupClose, true},
    {"Spring", &UITweenHelper::PopupOpen2, &UITweenHelper::PopupClose2, true},
    {"Slide", &UITweenHelper::ScreenRightToCenter, &UITweenHelper::ScreenCenterToRight, false},
};

struct Dialog : Probe<Layer::Popup, Mask::Black>, IWindowAnimation {
  void EnterAnimation(const Data&, Action onComplete) override {
    // The preset is read when the animation starts, so a test may replace it after preloading the
    // window and before showing it.
    preset.open(panel, m_BgMaskObj, onComplete);
  }
  void ExitAnimation(const Data&, Action onComplete) override {
    preset.close(panel, m_BgMaskObj, onComplete);
  }
  Preset preset = kPresets[1];
};

class WindowTest : public GraphicsTest {
 protected:
  UIManager& ui = *UIManager::Instance();

 private:
  // Registers the windows a test may open. Unregistered is left out on purpose, so that showing it
  // must fail.
  TestWindows<Page, Bar, Toast, Layered, Dialog> m_windows;
};

TEST_F(WindowTest, AWindowGoesAboveEverythingShownInItsLayer) {
  auto* const layered = ui.ShowWindow<Layered>();
  EXPECT_EQ(layered->panelCanvas()->sortingOrder(), 300);
  EXPECT_EQ(layered->particles->sortingOrder, 301);
  EXPECT_EQ(layered->panel->GetComponent<Canvas>()->sortingOrder(), 302);
  // Layered used 300 to 302, so the next window of the layer starts at 303, while Page starts at
  // the base of its own layer, 100.
  EXPECT_EQ(ui.ShowWindow<Dialog>(false)->MinPanelDepth(), 303);
  EXPECT_EQ(ui.ShowWindow<Page>()->MinPanelDepth(), 100);
  EXPECT_EQ(ShownWindows(), (Names{"Page", "Layered", "Dialog"}));

  layered->Hide();
  EXPECT_EQ(ui.ShowWindow<Layered>(), layered);
  // Showing a hidden window again reuses the instance but gives it a new place: Dialog holds 303,
  // so Layered moves to 304.
  EXPECT_EQ(layered->MinPanelDepth(), 304);
  EXPECT_EQ(ui.GetCurrentTopWindow(), layered);
}

TEST_F(WindowTest, AMaskTakesTheTouchesOfTheWindowsBelow) {
  auto* const page = ui.ShowWindow<Page>();
  // The page's button now fills the window, so any tap that slipped past the mask would land in
  // the page's diary.
  page->panel->Stretch();
  auto* const layered = ui.ShowWindow<Layered>();
  // The mask is fully transparent here and must take touches all the same.
  EXPECT_EQ(layered->maskImage()->color().a, 0);
  page->TakeDiary();
  layered->TakeDiary();
  RunFrames();
  Tap(kOnMask);
  Tap(kOnButton);
  EXPECT_EQ(layered->TakeDiary(), "mask button ");
  layered->Hide();
  Tap(kOnMask);
  // One entry only: the two earlier taps never reached the page, and this one did because the mask
  // left with its window.
  EXPECT_EQ(page->TakeDiary(), "button ");
}

// Five calls are given the counter, but two run it, matching the single opening and single closing
// in the diary. Calls made while the window animates, and showing it when it is already shown, are
// dropped without their callback.
TEST_F(WindowTest, AnAnimatingWindowIsLocked) {
  int completions = 0;
  const auto count = [&] { ++completions; };
  auto* const dialog = ui.ShowWindow<Dialog>(count, Data().Add("note", ":hello"));
  RunFrames();
  Tap(kOnButton);
  Tap(kOnMask);
  dialog->Hide(count);
  // The Hide just above came during the opening animation, so the window is still shown.
  EXPECT_TRUE(ui.IsWindowShown<Dialog>());
  UntilWindow("Dialog");
  Tap(kOnButton);
  EXPECT_EQ(ui.ShowWindow<Dialog>(count), dialog);
  EXPECT_EQ(dialog->TakeDiary(), "before-show:hello after-show button ");

  ui.HideWindow<Dialog>(count, Data().Add("note", ":bye"));
  // The window stops counting as shown as soon as its closing starts, although its object stays
  // active until the animation ends.
  EXPECT_FALSE(ui.IsWindowShown<Dialog>());
  ui.ShowWindow<Dialog>(count);
  Tap(kOnMask);
  RunSeconds(1);
  EXPECT_EQ(dialog->TakeDiary(), "before-hide after-hide:bye ");
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  EXPECT_EQ(completions, 2);
  // The window is gone, so waiting for it has to give up after the 0.1 seconds and throw.
  EXPECT_THROW(UntilWindow("Dialog", 0.1), std::runtime_error);
}

TEST_F(WindowTest, TheBackKeyReachesOnlyTheTopWindow) {
  // With no window open the key must simply do nothing.
  Back();
  auto* const dialog = ui.ShowWindow<Dialog>(false);
  auto* const page = ui.ShowWindow<Page>();
  auto* const toast = ui.ShowWindow<Toast>();
  page->diary = dialog->diary = toast->diary = "";
  Back();
  // Dialog wins although Page and Toast were shown later: its layer lies above Page's, and Toast
  // may not be the top window.
  EXPECT_EQ(dialog->TakeDiary(), "back ");
  dialog->Hide(false);
  // A check that returns false swallows the key, so Page ends with one "back " from the two
  // presses that follow.
  ui.onCheckAndroidBackDown = [] { return false; };
  Back();
  ui.onCheckAndroidBackDown = nullptr;
  Back();
  EXPECT_EQ(page->diary, "back ");
  EXPECT_EQ(toast->diary, "");
}

TEST_F(WindowTest, HideAllAndDestroyAllSpareWhatTheyShould) {
  const Ref<Bar> bar = ui.ShowWindow<Bar>();
  const Ref<Dialog> dialog = ui.ShowWindow<Dialog>();
  // Dialog is still opening, yet this call hides it: the diary shows no "after-show", unlike a
  // plain Hide, which the lock turns away.
  ui.HideAllWindow(false);
  RunSeconds(1);
  EXPECT_EQ(dialog->TakeDiary(), "before-show before-hide after-hide ");
  EXPECT_EQ(ShownWindows(), Names{"Bar"});

  ui.DestroyAllWindow();
  RunFrames();
  // A Ref turns false once its object is destroyed, so this tells destroyed from merely hidden.
  EXPECT_FALSE(dialog);
  EXPECT_EQ(ShownWindows(), Names{"Bar"});
  ui.HideWindowAndDestroy<Bar>();
  RunFrames(2);
  EXPECT_FALSE(bar);
}

TEST_F(WindowTest, WindowsAreCreatedOnlyWhenAskedFor) {
  EXPECT_EQ(ui.GetWindow<Page>(false, true), nullptr);
  auto* const page = ui.PreLoadWindow<Page>();
  EXPECT_EQ(ui.GetWindow<Page>(true, false), page);
  ui.ShowWindowDelay<Page>(1);
  // 0.9 seconds falls short of the delay of 1, and the further 0.2 passes it.
  RunSeconds(0.9);
  EXPECT_FALSE(page->sceneObject()->activeSelf());
  RunSeconds(0.2);
  EXPECT_EQ(page->diary, "before-show after-show ");

  EXPECT_EQ(ui.ShowWindow<Unregistered>(), nullptr);
  EXPECT_EQ(Log::errorCount(), 3);
}

TEST_F(WindowTest, ScreenPointsMapOntoTheCanvas) {
  RunFrames();
  EXPECT_LT(glm::distance(GameUtil::GetUICanvasSize(), Vec2(1080, 1920)), 0.1);
  // The bottom right pixel of a 648 wide window. The canvas is 1080 by 1920 with its origin in the
  // middle and y upwards, so the result is (540, -960).
  const Vec3 world = GameUtil::TransformScreenPos_To_UIWorldPos({648, 0});
  EXPECT_LT(glm::distance(GameUtil::UIWorldPos_To_UICanvasLocalPos(world), Vec3(540, -960, 0)), 0.1);
}

class PresetTest : public WindowTest, public testing::WithParamInterface<Preset> {};

TEST_P(PresetTest, EndsAtRestWithItsMaskOnEveryShowing) {
  auto* const dialog = ui.PreLoadWindow<Dialog>();
  dialog->preset = GetParam();
  const auto settle = [&] {
    // Real time goes on while scaled time stands still. A preset that ignores the pause finishes
    // within these 0.6 seconds and unlocks; another stays locked until the scale returns to 1.
    Time::SetTimeScale(0);
    RunSeconds(0.6);
    EXPECT_EQ(dialog->IsLock(), !GetParam().runsWhilePaused);
    Time::SetTimeScale(1);
    RunSeconds(0.6);
    EXPECT_FALSE(dialog->IsLock());
  };
  // The second showing proves that the opening undoes whatever scale, position or alpha the
  // closing left behind.
  for (int showing = 0; showing < 2; ++showing) {
    ui.ShowWindow<Dialog>();
    EXPECT_EQ(dialog->maskImage()->color().a, 0);
    settle();
    EXPECT_TRUE(dialog->panel->sceneObject()->activeInHierarchy());
    EXPECT_EQ(dialog->panel->localScale(), Vec3(1));
    EXPECT_EQ(dialog->panel->localPosition(), Vec3(0));
    EXPECT_EQ(dialog->panel->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_FLOAT_EQ(dialog->maskImage()->color().a, 0.7f);
    // Replacing the alpha by 1 leaves just the colour channels to compare.
    EXPECT_EQ(dialog->maskImage()->color().WithAlpha(1), Color::Black());
    dialog->Hide();
    settle();
    EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(All, PresetTest, testing::ValuesIn(kPresets),
                         [](const auto& info) { return info.param.name; });

// Keeps the completion callback instead of running it, so the test decides when the animation
// ends.
struct SlowPanel : BaseUIComponent, IUIComponentAnimation {
  void EnterAnimation(Action onFinish) override { finish = onFinish; }
  void ExitAnimation(Action onFinish) override { finish = onFinish; }
  Action finish;
};

TEST_F(WindowTest, APanelStaysVisibleAndLockedUntilItsExitEnds) {
  auto* const panel = SceneObject::Create("panel", nullptr, false)->AddComponent<SlowPanel>();
  panel->Show(false);
  EXPECT_FALSE(panel->isLock());
  // Empty until the callback runs, so a callback that never came is not mistaken for one that saw
  // a hidden panel.
  std::optional<bool> shownAtFinish;
  panel->Hide([&] { shownAtFinish = panel->isShown(); });
  EXPECT_TRUE(panel->isShown() && panel->isLock());
  panel->finish();
  EXPECT_EQ(shownAtFinish, false);
  EXPECT_FALSE(panel->isLock());
}

}  // namespace
}  // namespace hueloom::test
