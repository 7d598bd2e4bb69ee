/*
 * Builds the tags over a picture cell and picks which of them to show from the catalogue entry and
 * the player's save. The Build functions put the view component on the node they return and bind
 * the child nodes to its fields. SetStatus then sets every tag on each call, so a reused cell
 * keeps no tag of its last picture, and it hands the difficulty on to PicLevelInfoComp.
 */
#include "views/gallery/gallery_pic_tag_comp.h"

#include <algorithm>

#include "app/data/data_helper.h"
#include "app/state/global_data.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
#include "net/catalogue/pic_data.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

using namespace kit;

constexpr float kInset = 22;
constexpr float kTagHeight = 54;

// The table below is indexed by the enum's value, so its order must follow PicLevelType.
struct LevelLook {
  const char* key;
  Color color;
};
// By PicLevelType.
constexpr LevelLook kLevelLooks[] = {
    {"Easy", theme::kGreen}, {"Normal", theme::kGold}, {"Hard", theme::kCoral}};

// Two of these are stacked for the progress tag: a full muted ring, and a gold one over it whose
// fill amount shows the share done.
Node Ring(Color color) {
  return Box(color, kFullyRound).With<Image>([](Image& ring) {
    ring.SetStroke(6);
    ring.SetFillMethod(Image::FillMethod::Radial360);
  });
}

Node RoundTag(std::string_view icon, Color color) {
  return Circle(color, 62).Add({Icon(icon, theme::kCard, 38)});
}

// It came out today, or since the player's previous active day.
bool IsNew(const IPicData& picture) {
  // Both sides are cut to whole days. If today is the 5th and the last active day was the 3rd,
  // pictures of the 4th and 5th are new and one of the 3rd is not.
  const DateTime unlocked = picture.GetUnlockDate().date();
  return unlocked == DataHelper::GetDate() || unlocked > GlobalData::lastLoginDateTimeCache().date();
}

}  // namespace

Node PicLevelInfoComp::Build() {
  Node node = Row().Gap(10).Pad(18, 0).Height(kTagHeight).Background(theme::kBoard, kFullyRound);
  auto& view = *node.object()->AddComponent<PicLevelInfoComp>();
  return node.Add({
      Circle(theme::kGreen, 16).As("dot", view.dot),
      Value({}, theme::kCaptionSize, theme::kInk).OneLine().As("tip", view.tip),
  });
}

void PicLevelInfoComp::SetPicLevel(PicLevelType picLevel) {
  const auto index = static_cast<size_t>(picLevel);
  // A value outside the table keeps the former colour and text. A negative one turns into a huge
  // unsigned index, so this single test covers both ends.
  if (index >= std::size(kLevelLooks)) return;
  dot->SetColor(kLevelLooks[index].color);
  LocalizationMethodExtends::SetLocalizationText(tip, kLevelLooks[index].key);
}

// The layer takes no touches, so that a tap on a tag still reaches the cell's button. Three tags
// share the upper left corner, which works because SetStatus shows at most one of them.
Node GalleryPicTagComp::Build() {
  Node node = Stack().Name("picTagComp").Untouchable();
  auto& view = *node.object()->AddComponent<GalleryPicTagComp>();
  return node.Add({
      Badge("New").At(Anchor::UpperLeft, kInset, kInset).As("newObj", view.newObj),
      RoundTag("icon_check", theme::kGreen)
          .At(Anchor::UpperLeft, kInset, kInset)
          .As("completeObj", view.completeObj),
      Row({
              Stack({Ring(theme::kMuted), Ring(theme::kGold).As("progressImage", view.progressImage)})
                  .Size(30),
              Value({}, 30, theme::kCard).OneLine().As("progressTxt", view.progressTxt),
          })
          .Gap(10)
          .Pad(12, 0, 18, 0)
          .Height(kTagHeight)
          .Background(theme::kInk, kFullyRound)
          .At(Anchor::UpperLeft, kInset, kInset)
          .As("progressObj", view.progressObj),
      PicLevelInfoComp::Build()
          .At(Anchor::UpperRight, kInset, kInset)
          .As("levelInfoComp", view.levelInfoComp),
      RoundTag("icon_video", theme::kPrimary)
          .At(Anchor::LowerRight, kInset, kInset)
          .As("videoObj", view.videoObj),
  });
}

void GalleryPicTagComp::SetStatus(const std::shared_ptr<IPicData>& picData,
                                  const MyPJigsawPicture* myJigsaw) {
  const bool isFinished = myJigsaw && myJigsaw->isFinished;
  // Stays 0 for a finished puzzle, which keeps the progress tag away from the check mark.
  const float progress = myJigsaw && !isFinished ? Clamp01(myJigsaw->jigsawProgress) : 0;

  // The corner tags exclude one another: new needs no save, complete a finished one, and progress
  // an unfinished one above 0. A puzzle saved at exactly 0 shows none of the three.
  newObj->SetActive(picData && !myJigsaw && IsNew(*picData));
  completeObj->SetActive(picData && isFinished);
  progressObj->SetActive(picData && progress > 0);
  progressImage->SetFillAmount(progress);
  // Rounded down but never below 1%, so a puzzle just begun does not read as 0%: 0.004 gives 1%,
  // and 0.999 gives 99%. At 0 the text is written too, but its tag is hidden.
  progressTxt->SetText(std::to_string(std::max(1, static_cast<int>(progress * 100))) + "%");

  levelInfoComp->SetActive(picData && !isFinished, false);
  // A placeholder has no level to read, and its level tag was hidden just above.
  if (picData) levelInfoComp->SetPicLevel(picData->GetPicLevelType());
  // This tag has the lower right corner to itself, so it can appear beside the others.
  videoObj->SetActive(DataHelper::GetPicUnlokData(picData, true).unlockType ==
                      PictureUnlockData::UnlockType::onlyVideo);
}

}  // namespace hueloom
