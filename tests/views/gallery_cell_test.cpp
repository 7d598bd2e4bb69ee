/*
 * Checks gallery pieces one at a time, without the gallery around them. The tags are compared as
 * one string for a range of picture ages and progress values. The countdown runs on a stepped
 * clock that counts the frames it asks for, and the two scrolling tests send real drags and read
 * where the content ends up.
 */
#include "app/clock/time_manager.h"
#include "app/state/global_data.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
#include "net/catalogue/pic_data.h"
#include "support/scripted_native.h"
#include "support/ui_test.h"
#include "views/gallery/can_lock_lists.h"
#include "views/gallery/gallery_pic_tag_comp.h"
#include "views/gallery/galley_top_count_down_comp.h"
#include "views/gallery/mult_list_scroll_conflict.h"
#include "widgets/list/list_kit.h"

namespace hueloom::test {
namespace {

using namespace kit;

class GalleryParts : public testing::Test {
 protected:
  // Puts the built node on a canvas of its own, so a test holds just the piece it asks for.
  void Show(const std::function<Node()>& build) {
    ShowNodes(MakeCanvas()->sceneObject(), [&] { return Nodes{build()}; });
  }

  TestPhone phone{RuntimePlatform::Android,
                  WindowOptions{.size = Vec2i(648, 1152), .offscreen = true, .drawEveryFrame = false}};
};

// Lists the visible tags in a fixed order, a space after each, with the progress text last. An
// empty result means that nothing is shown.
std::string ShownTags() {
  std::string tags;
  for (const std::string name : {"newObj", "completeObj", "levelInfoComp", "videoObj"}) {
    if (FindNode(name)) tags += name + " ";
  }
  if (const RectTransform* progress = FindNode("progressTxt")) tags += progress->GetComponent<Text>()->text();
  return tags;
}

TEST_F(GalleryParts, TagsTellHowFarThePlayerIs) {
  Ref<GalleryPicTagComp> tags;
  Show([&] { return GalleryPicTagComp::Build().As(tags); });
  const DateTime today = TimeManager::Instance()->GetDate();
  // Pictures unlocked after this day count as new, so those zero and one day old do and one two
  // days old does not.
  GlobalData::SetLastLoginDateTimeCache(today.AddDays(-2));

  // A progress of exactly 1 also marks the record as complete.
  const auto played = [](float progress) { return MyPJigsawPicture{"picture", progress, progress == 1, ""}; };
  // A record, even at progress 0, ends the new tag. Progress stays honest at both ends: 0.004
  // shows as 1% and not 0%, and 0.999 as 99% and not 100%. A finished picture shows the complete
  // tag alone.
  const struct {
    int daysOld;
    std::optional<MyPJigsawPicture> record;
    const char* shown;
  } cases[] = {
      {0, {}, "newObj levelInfoComp "},
      {1, {}, "newObj levelInfoComp "},
      {2, {}, "levelInfoComp "},
      {0, played(0), "levelInfoComp "},
      {0, played(0.004f), "levelInfoComp 1%"},
      {0, played(0.999f), "levelInfoComp 99%"},
      {0, played(1), "completeObj "},
  };
  const auto picture = std::make_shared<NormalPicture>();
  picture->picName = "picture";
  for (const auto& [daysOld, record, shown] : cases) {
    picture->unlockDate = today.AddDays(-daysOld);
    // A null record stands for a picture that was never played.
    tags->SetStatus(picture, record ? &*record : nullptr);
    EXPECT_EQ(ShownTags(), shown) << daysOld << " days old";
  }

  // The last case left the unlock date at today, so the new tag joins the video tag here.
  picture->unlockType = PicUnlockType::Video;
  tags->SetStatus(picture, nullptr);
  EXPECT_EQ(ShownTags(), "newObj levelInfoComp videoObj ");
  tags->SetStatus(nullptr, nullptr);
  EXPECT_EQ(ShownTags(), "");
}

// The loop at rest on a stepped clock: each frame comes when the one before said it was due.
int FramesUntilTheClockMoves() {
  const DateTime before = TimeManager::Instance()->GetTime();
  int frames = 0;
  // The limit of 100 ends the loop if the clock never moves, and the count then fails the test.
  for (; frames < 100 && TimeManager::Instance()->GetTime() == before; ++frames) {
    const std::optional<double> due = Frames::TakeDue();
    // Jumps straight to the moment the frame was due. Without a due time, or with one of zero, an
    // ordinary frame of a sixtieth is played.
    Time::SetFixedStep(due.value_or(0) > 0 ? *due : 1.0 / 60);
    RunFrames();
  }
  // Puts the ordinary step back, so that later frames do not inherit a long jump.
  Time::SetFixedStep(1.0 / 60);
  return frames;
}

// The game clock moves only when it is sampled, once a second. A frame between two samples would find the
// same time, so the countdown asks for none: the sample's own frame shows it.
TEST_F(GalleryParts, TheCountdownWakesTheLoopOnlyWithTheClocksSamples) {
  Show([] { return GalleyTopCountDownComp::Build(); });
  // Lines the loop up with a sample first. The number of frames this takes depends on the starting
  // moment and is not checked.
  FramesUntilTheClockMoves();
  for (int sample = 0; sample < 4; ++sample) EXPECT_EQ(FramesUntilTheClockMoves(), 1) << "sample " << sample;
}

TEST_F(GalleryParts, AnInnerAreaHandsOnOnlyTheDragsInTheOuterOnesDirection) {
  Ref<ScrollRect> outer;
  Show([&] {
    Node inner = ScrollColumn({Box(theme::kCard).Height(5000)}).Width(3000);
    // The row comes before the handler is added, because building it fills outer, which the
    // handler is then given.
    Node row = ScrollRow({inner}).As(outer);
    inner.With<MultListScrollConflict>(
        [&](MultListScrollConflict& conflict) { conflict.otherScrollRect = outer; });
    return row;
  });

  // 100 across and 400 down make this a vertical drag, which the inner column keeps for itself.
  // The next one has the sides swapped and moves the outer row.
  Drag({500, 900}, {400, 500}, 0.5);
  EXPECT_EQ(outer->content->anchoredPosition().x, 0);
  Drag({500, 600}, {100, 500}, 0.5);
  EXPECT_LT(outer->content->anchoredPosition().x, -500);
}

TEST_F(GalleryParts, ALockedListSitsOutOneDrag) {
  Ref<CanLockScrollView> list;
  const auto cell = [](SceneObject* root) { root->AddComponent<ScrollViewItem>(); };
  Show([&] { return List<CanLockScrollView>(kVertical, {{"cell", cell}}).As(list); });
  list->Init();
  // The item is 9000 tall, far more than the window, so an unlocked drag has room to move it.
  list->AddData(std::make_shared<GalleryScrollViewItemData>("cell", 0, Vec2(900, 9000)));
  list->Refresh(true);

  CanLockScrollRectCtrl::Instance()->SwitchLock(true);
  Drag({300, 900}, {300, 300}, 0.5);
  EXPECT_EQ(list->content->anchoredPosition().y, 0);
  // Nothing unlocked the list in between: the end of the first drag did, and the same gesture now
  // scrolls.
  Drag({300, 900}, {300, 300}, 0.5);
  EXPECT_GT(list->content->anchoredPosition().y, 500);
}

}  // namespace
}  // namespace hueloom::test
