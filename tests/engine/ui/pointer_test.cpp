/*
 * Drives a scrolling list of buttons with simulated touches and wheel turns, and checks which
 * clicks arrive and where the content comes to rest. The fixture builds the list before each test,
 * and each button logs its index when clicked. Px counts from the top of the screen, while
 * EventSystem's point queries count from the bottom, hence FlipY. The content is 4000 high in a
 * view of 1000, so it scrolls from 0 to 3000.
 */
#include <future>

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using namespace kit;

// A list 1000 high of ten buttons 400 high.
class PointerTest : public UiTest {
 protected:
  PointerTest() {
    Show([this] {
      Nodes rows;
      for (int i = 0; i < 10; ++i) {
        rows.push_back(PillButton("Row").Height(400).Name("row" + std::to_string(i)).Into(buttons));
        // Into has just appended this row's button, so back() is the one to wire up.
        buttons.back()->onClick.Add([this, i] { clicks.push_back(i); });
      }
      return Nodes{ScrollColumn(rows).Gap(0).Height(1000).At(Anchor::UpperCenter).As(list).As(group)};
    });
  }

  // How far the content has moved up: 0 at the top, negative when pulled down beyond it.
  float offset() const { return list->content->anchoredPosition().y; }

  Ref<ScrollRect> list;
  Ref<CanvasGroup> group;
  std::vector<Ref<Button>> buttons;
  std::vector<int> clicks;
};

TEST_F(PointerTest, OnlyAPressAndReleaseOnOneVisibleArmedButtonClicks) {
  // The press lands on the label, and the click goes to the button above it in the tree.
  TapNode("row1/label");
  Drag(Px(500, 100), Px(500, 112), 0.1);
  EXPECT_EQ(clicks, (std::vector{1, 0})) << "a shaky finger still taps";

  // Row 2 spans 800 to 1200, but the view ends at 1000.
  Tap(Px(500, 1100));
  EXPECT_FALSE(EventSystem::IsPointOverUi(FlipY(Px(500, 1100)))) << "the mask clips hits";
  // None of these may click: a drag of 300 goes too far, and the short one crosses from row 0 to
  // row 1 at 400. A cancelled touch and a group that is not interactable come next.
  Drag(Px(300, 100), Px(600, 100), 0.1);
  Drag(Px(500, 397), Px(500, 403), 0.1);
  Press(Px(500, 100));
  EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
  Input::PostCancelTouches();
  RunFrames(2);
  group->SetInteractable(false);
  Tap(Px(500, 100));
  EXPECT_EQ(clicks.size(), 2u);

  group->SetBlocksRaycasts(false);
  EXPECT_FALSE(EventSystem::IsPointOverUi(FlipY(Px(500, 100))));
}

TEST_F(PointerTest, AButtonHoldsItsPagesFromThePressUntilWhatItOpensHoldsThem) {
  int loads = 0;
  Texture2D* page = Texture2D::OnDemand(1, 1, [&loads] {
    ++loads;
    std::promise<std::optional<DecodedImage>> decoded;
    // The future is ready at once, so the page becomes resident without waiting for a decoder.
    decoded.set_value(DecodedImage{Bitmap(1, 1)});
    return decoded.get_future();
  });
  buttons[0]->HoldWhilePressed({page});
  Press(Px(500, 100));
  EXPECT_TRUE(page->isResident());
  Release();
  RunFrames();
  EXPECT_FALSE(page->isResident()) << "nothing that the click opened shows it";

  // What the click opens holds the page before the press lets go of it: it is loaded once.
  const Ref<Sprite> sprite = Sprite::Create(page, {0, 0, 1, 1});
  buttons[0]->onClick.Add([&sprite] {
    RectTransform::Create("opened")->sceneObject()->AddComponent<Image>()->SetSprite(sprite);
  });
  TapNode("row0");
  RunFrames();
  EXPECT_TRUE(page->isResident());
  // One load for each press; a third would mean that the page was dropped between the press and
  // the new image.
  EXPECT_EQ(loads, 2);
}

TEST_F(PointerTest, ATransparentCoverTakesTheHitAndAHandlerMayDestroyItsOwnObject) {
  SceneObject* const cover = Show([] { return Nodes{Box(Color::Clear()).Clickable()}; });
  // Destroys the very button whose click is being delivered.
  cover->GetComponentInChildren<Button>()->onClick.Add([cover] { DestroyImmediate(cover); });
  // TapNode throws when something else would take the hit, here the cover, though it is fully
  // transparent.
  EXPECT_THROW(TapNode("row0"), std::runtime_error);
  EXPECT_THROW(TapNode("row5"), std::runtime_error);
  Tap(Px(500, 100));
  TapNode("row0");
  // A single 0: the tap that removed the cover did not also reach the row below it.
  EXPECT_EQ(clicks, std::vector{0});
}

TEST_F(PointerTest, AFlickCoastsAndStopsDeadButARestingFingerDoesNotFlick) {
  Drag(Px(500, 900), Px(500, 600), 0.2);
  const float released = offset();
  EXPECT_NEAR(released, 300, 30);
  RunSeconds(2);
  EXPECT_GT(offset(), released + 400);
  // Exactly zero, so the coasting ends and does not just fade.
  EXPECT_EQ(list->velocity(), Vec2(0));

  Press(Px(500, 900));
  MoveTo(Px(500, 700), 0.1);
  // The finger rests before it lifts, which must wipe out the speed of the move.
  RunSeconds(0.2);
  Release();
  EXPECT_EQ(list->velocity(), Vec2(0));
}

TEST_F(PointerTest, ATouchThatCatchesTheListIsNoClick) {
  Drag(Px(500, 900), Px(500, 600), 0.1);
  // Few enough frames that the list is still coasting when the tap lands.
  RunFrames(5);
  Tap(Px(500, 500));
  EXPECT_EQ(list->velocity(), Vec2(0));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerTest, TheEndsStretchAndSpringBackAndTheWheelStopsAtThem) {
  Press(Px(500, 100));
  MoveTo(Px(500, 900), 0.5);
  // Beyond the end the content lags behind the finger: a pull of 800 moves it by about 300.
  EXPECT_NEAR(offset(), -300, 20);
  Release();
  RunSeconds(1);
  EXPECT_EQ(offset(), 0);

  // 1 is the top and 0 the bottom, so 0.1 is an offset of 2700. The drag of 200 and its flick then
  // carry it to the end at 3000.
  list->SetVerticalNormalizedPosition(0.1f);
  Drag(Px(500, 900), Px(500, 700), 0.05);
  RunSeconds(2);
  EXPECT_NEAR(offset(), 3000, 0.01);

  Wheel(Px(500, 500), 2);
  RunSeconds(1);
  // Two notches of 220 each, back towards the top.
  EXPECT_NEAR(offset(), 2560, 0.01);
  Wheel(Px(500, 500), 50);
  // Checked in every frame, as the wheel must not stretch the list even for a moment.
  for (int frame = 0; frame < 60; ++frame, RunFrames()) ASSERT_GE(offset(), 0);
  EXPECT_NEAR(offset(), 0, 0.01);
}

// As when a window is reshaped: a view that outgrows its content shows it from the start, and when it shrinks
// back the content returns to where the last scroll left it.
TEST_F(PointerTest, AViewThatGrowsAndShrinksBackKeepsItsPlaceUnlessScrolledMeanwhile) {
  const auto setHeight = [this](float height) {
    list->rectTransform()->SetSizeWithCurrentAnchors(kVertical, height);
    RunFrames();
  };
  list->SetVerticalNormalizedPosition(0.5f);
  RunFrames();
  ASSERT_NEAR(offset(), 1500, 0.01);
  setHeight(5000);
  EXPECT_EQ(offset(), 0) << "at once, with no spring";
  setHeight(3500);
  // The content can scroll by 4000 - 3500 = 500 here, which caps the remembered 1500 without
  // replacing it.
  EXPECT_NEAR(offset(), 500, 0.01);
  setHeight(1000);
  EXPECT_NEAR(offset(), 1500, 0.01);

  setHeight(3500);
  Wheel(Px(500, 500), 1);
  RunSeconds(1);
  // One notch of 220 up from 500, and this is now the place to keep.
  EXPECT_NEAR(offset(), 280, 0.01);
  setHeight(1000);
  EXPECT_NEAR(offset(), 280, 0.01) << "the wheel moved it last";

  setHeight(5000);
  // The offset is already 0, so the call changes nothing visible, yet it must replace the
  // remembered 280.
  list->SetContentAnchoredPosition(Vec2(0));
  RunFrames();
  setHeight(1000);
  EXPECT_EQ(offset(), 0) << "a scroll by code to where the content already was is the last scroll too";
}

}  // namespace
}  // namespace hueloom::test
