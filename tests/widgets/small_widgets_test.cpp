/*
 * Exercises small widgets inside a running UI. The tests build a node tree with Show, keep Refs to
 * the components they probe, then feed in taps, drags or simulated time and read the components
 * back. A Ref is filled by As while the tree is being built, so the builder may already configure
 * the component. Changes made after Show often need some frames or seconds to run before they can
 * be measured.
 */
#include <gmock/gmock.h>

#include "support/ui_test.h"
#include "widgets/buttons/base_button_item.h"
#include "widgets/buttons/click_sound_extra.h"
#include "widgets/buttons/mouse_pointer.h"
#include "widgets/buttons/scale_effect_tool.h"
#include "widgets/layout/thornel_layout.h"
#include "widgets/list/my_scroll_rect.h"
#include "widgets/skeleton/animator_sync_tool.h"
#include "widgets/skeleton/main_menu_skeleton_comp.h"
#include "widgets/text/link_image_text.h"

namespace hueloom::test {
namespace {

using namespace kit;
using testing::ElementsAre;

class SmallWidgetsTest : public UiTest {
 protected:
  // The height stays at 400 whatever the text, so `width` alone decides where lines wrap. The text
  // is set once the label is on show, and the frames give it time to lay out before a test reads
  // links, images or vertices.
  LinkImageText* ShowRichText(std::string_view text, float width) {
    Ref<LinkImageText> label;
    Show([&] { return Nodes{Stack().As(label).Tint(theme::kInk).Size(width, 400)}; });
    label->SetSpecilText(text);
    RunFrames();
    return label;
  }

  // Takes a point in the component's own space to world space, then through the canvas camera to
  // the screen. FlipY is needed because Tap counts y from the opposite edge.
  void TapLocal(const Component* on, Vec2 point) {
    Tap(FlipY(canvas->worldCamera()->WorldToScreenPoint(on->transform()->TransformPoint(Vec3(point, 0)))));
  }
};

TEST_F(SmallWidgetsTest, AWrappedLinkIsReportedFromEitherLineEvenIfThePressRestylesIt) {
  const std::string text = "Read <a href=terms>Terms of Use</a> now <a href=>x</a>";
  LinkImageText* label = ShowRichText(text, 250);
  ASSERT_EQ(label->hrefInfos().size(), 1u);
  const LinkImageText::HrefInfo link = label->hrefInfos()[0];
  // The indices count vertices, four to a visible glyph, and spaces have none. "Read" takes 4 * 4
  // = 16, so the link starts at 16; its ten letters take 40 more, which makes 55 the last one.
  EXPECT_EQ(std::pair(link.startIndex, link.endIndex), std::pair(16, 55));
  ASSERT_EQ(link.boxes.size(), 2u);

  std::vector<LinkImageText::Target> clicks;
  label->onHrefClick.Add([&](const auto& target) { clicks.push_back(target); });
  // The press swaps the text for one without links and the release puts it back, so the link under
  // the finger does not exist in between. The click must still name the target.
  label->onPointDown = [&](const auto&) { label->SetNormalText("pressed"); };
  label->onPointUp = [&](const auto&) { label->SetSpecilText(text); };
  for (const Vec2 point : {link.boxes[0].center(), link.boxes[1].center(), Vec2(0, -190)})
    TapLocal(label, point);
  // The first two taps hit the two halves of the wrapped link. The third lands away from both
  // boxes and must be reported too, as a click without a target.
  EXPECT_THAT(clicks, ElementsAre("terms", "terms", std::nullopt));

  const size_t vertices = label->mesh().vertices.size();
  label->SethasUnderLine(true);
  // One underline quad of four vertices for each of the link's two boxes makes eight.
  EXPECT_EQ(label->mesh().vertices.size(), vertices + 8);
}

TEST_F(SmallWidgetsTest, InlineImagesLandOnTheirPlaceholdersWhateverComesBefore) {
  LinkImageText* label = ShowRichText(
      "<b>拼 图</b>\n<a href=x>a b</a> <quad name=icon_star size=50 width=1 /> or <quad name=icon_heart "
      "size=150% width=1 />!",
      900);
  label->SethasUnderLine(true);
  const std::vector<Image*> images = label->GetComponentsInChildren<Image>();
  ASSERT_EQ(images.size(), 2u);
  for (Image* image : images) image->SetColor(theme::kGold);
  TakeShot("rich_text");

  const std::vector<PlacedGlyph> glyphs = label->LayOut().glyphs;
  // Spaces, line breaks and tags give no glyph, so the list runs 拼, 图, a, b, icon, o, r, icon,
  // "!". The icons are therefore glyphs 4 and 7, and the first one's lower left corner sits at its
  // pen.
  EXPECT_LT(glm::distance(images[0]->rectTransform()->RectIn(label->transform()).min(), glyphs[4].pen), 0.01);
  EXPECT_LT(
      glm::distance(images[1]->rectTransform()->RectIn(label->transform()).max(), glyphs[7].pen + 60.0f),
      0.01);

  // The new text needs one image where the old one needed two. The first component is used again
  // and the other is disabled but kept, which is why the pointers collected above can still be
  // read.
  label->SetSpecilText("<quad name=icon_heart size=50 width=1 />");
  RunFrames();
  EXPECT_TRUE(images[0]->enabled());
  EXPECT_FALSE(images[1]->enabled());

  std::string unclosed;
  // No tag is closed, so none is a link and the text must come back unchanged. The large count
  // exposes a search that rescans the rest for each tag or recurses once per tag.
  for (int i = 0; i < 50'000; ++i) unclosed += "<a href=x>";
  EXPECT_EQ(label->GetOutputText(unclosed), unclosed);
}

TEST_F(SmallWidgetsTest, ACompoundButtonKeepsItsFirstActionUntilItIsChanged) {
  // Static because the member functions of a local class cannot use the automatic variables of the
  // function around it.
  static std::string calls;
  struct Item : BaseButtonItem {};
  struct Listener : Component, IBaseButtonItem_Listener {
    void OnAfterClicked() override { calls += '!'; }
  };
  Ref<Item> item;
  Show([&] { return Nodes{Stack({PillButton("Go")}).With<Listener>().As(item)}; });
  item->OnInit([] { calls += 'a'; });
  item->OnInit([] { calls += 'b'; });
  // Neither the second OnInit nor an empty action replaces the first one, so the first tap adds
  // "a!". After a real change the second adds "c!", the listener coming after the action both
  // times.
  item->ChangeBtnAct({});
  TapNode("button");
  item->ChangeBtnAct([] { calls += 'c'; });
  TapNode("button");
  EXPECT_EQ(calls, "a!c!");
}

TEST_F(SmallWidgetsTest, QuickPressesDoNotShrinkAnElementForGoodAndAPopEndsAtOne) {
  Ref<MousePointer> pointer;
  Ref<ScaleEffectTool> pop;
  Show([&] { return Nodes{Box(theme::kGold).Size(400).As(pointer).As(pop)}; });
  pointer->transform()->SetLocalScale(2);
  // The taps follow one another without a rest. If a press took the already shrunken scale as its
  // base, the size would drift below 2 and the held press would not settle at 1.9.
  for (int i = 0; i < 5; ++i) Tap(Px(540, 960));
  Press(Px(540, 960));
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(pointer->transform()->localScale().x, 1.9f);
  // Leaving the element with the press still held is enough to bring the full scale back.
  MoveTo(Px(10, 10), 0.2);
  RunSeconds(0.2);
  EXPECT_EQ(pointer->transform()->localScale().x, 2);

  pop->PlayScale();
  // The pop jumps to 1.2 at once and ends at exactly 1, although the element stood at 2 before it.
  EXPECT_EQ(pop->transform()->localScale().x, 1.2f);
  RunSeconds(0.2);
  EXPECT_EQ(pop->transform()->localScale().x, 1);
}

TEST_F(SmallWidgetsTest, ASkeletonPlaysWhatWasAskedBeforeItWokeAndAMenuIconTakesItsEndPose) {
  // Keys are pairs of time and value: "right" reaches x = 300 after 1 second, "left" reaches -300
  // after 0.5.
  static const SkeletonData kRig{
      .bones = {{.name = "root"}},
      .slots = {{.name = "star", .bone = "root", .sprite = "icon_star_filled", .size = {200, 200}}},
      .clips = {{"right", {{"root", BoneChannel::X, {{0, 0}, {1, 300}}}}},
                {"left", {{"root", BoneChannel::X, {{0, 0}, {0.5f, -300}}}}}}};
  Ref<UISkeletonPlayer> player;
  Ref<MainMenuSkeletonComp> icon;
  int completed = 0;
  Show([&] {
    Node node = Animated(kRig, 200).Tint(theme::kGold).As(player).As(icon);
    player->completeHandler = [&] { ++completed; };
    // Asked for while the tree is still being built. The 0.6 seconds that follow outlast the
    // clip's 0.5, so it completes once and the star rests at 540 - 300 = 240.
    player->PlayWithTimeScale("left", false, 0, true);
    return Nodes{node};
  });
  RunSeconds(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Shows(TakeShot("skeleton"), {240, 960}, theme::kGold));

  const auto x = [&] { return player->AnimPlayer()->meshBounds().center().x; };
  // A name the rig does not have must not stop the later request from taking effect.
  player->SetAnimation("unknown");
  player->Play(true, true);
  icon->skeletonPlayer = player;
  icon->Play("right", 1);
  RunSeconds(0.2);
  // Only 0.2 seconds of a clip that needs 1 have passed, so 300 shows that the icon goes straight
  // to the end pose. Stop then returns the bone to 0.
  EXPECT_EQ(x(), 300);
  player->Stop();
  RunSeconds(0.2);
  EXPECT_EQ(x(), 0);
}

TEST_F(SmallWidgetsTest, AWatchedScrollRectReportsADragAndStillScrolls) {
  Ref<MyScrollRect> scroll;
  Show([&] {
    Node node = Stack().Blocking().As(scroll);
    return Nodes{node.Add({Stack().Size(1080, 4000).At(Anchor::UpperCenter).As(scroll->content)})};
  });
  std::string calls;
  scroll->onBeginDrag.Add([&] { calls += '<'; });
  scroll->onDrag.Add([&] { calls += '-'; });
  scroll->onEndDrag.Add([&] { calls += '>'; });
  Drag(Px(500, 900), Px(500, 500), 0.2);
  // The whole string must match: one begin, at least one drag, one end, in this order.
  EXPECT_THAT(calls, testing::MatchesRegex("<-+>"));
  // The finger travels 400 upwards; the bound of 300 leaves some of that way free to be spent
  // before scrolling starts.
  EXPECT_GT(scroll->content->anchoredPosition().y, 300);
}

TEST_F(SmallWidgetsTest, AStackMeasuresItsPartsGapsAndPadding) {
  Ref<ThornelLayout> stack;
  Show([&] {
    Node node = Stack().As(stack);
    return Nodes{node.Add({Stack().Size(70).Into(stack->m_rectList),
                           Value("a\nb", 40).With<ThornelLayoutVertical_Text>().Into(stack->m_iRectList)})};
  });
  stack->m_verticalSpace = 10;
  stack->m_padding = {.up = 1, .down = 2};
  // Padding of 1 + 2, one gap of 10, 70 for the first part and 100 for the two lines of text at
  // size 40.
  EXPECT_FLOAT_EQ(stack->GetTotalVertical(), 183);
}

}  // namespace
}  // namespace hueloom::test
