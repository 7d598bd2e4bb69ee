/*
 * Shows the solved picture, plays its entrance and exit, and announces the exit twice. The picture
 * is requested before the entrance and appears when its load calls back. On leaving, OnBeforeHide
 * ends the entrance and raises the first event, which brings the main view back. The exit
 * animation then sends the card to the picture's cell, and OnAfterHide raises the second event.
 */
#include "views/level/panel_special_jigsaw_finish_view.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/sound/game_sound_help.h"
#include "framework/window/ui_manager.h"
#include "net/pictures/agents/cache_extension.h"

namespace hueloom {
namespace {

using View = Panel_SpecialJigsawFinishView;

constexpr Vec3 kScaleWithoutCell{0.75f, 0.75f, 1};

}  // namespace

void View::ShowView(const std::string& levelName, SpecialJigsawGameCustomData::Ptr customData) {
  UIManager::Instance()->ShowWindow<View>(ShowData(levelName, std::move(customData)));
}

void View::ReleasePic() {
  CacheExtension::SetTexture(image, nullptr);
}

void View::OnInit() {
  PictureWindow::OnInit();
  const auto close = [this] {
    Report(PageAction::close);
    HideView();
  };
  continue_btn->onClick.Add(this, WhenUnlocked(close));
}

void View::OnBeforeShow(const UIWindowContextData& showData) {
  PictureWindow::OnBeforeShow(showData);
  const auto show = [this](Texture2D* texture, const PictureLoadContextInfo&) {
    CacheExtension::SetTexture(image, texture);
  };
  // Clears what an earlier show left, so the old picture is not seen while the new one loads or
  // when the name is empty.
  ReleasePic();
  if (!levelName.empty())
    CacheExtension::LoadPicture(image, levelName, PicTextureType::Paint_High, Bind(this, show));
  Report(PageAction::show);
}

void View::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  Stop_EnterSequence();
  // The last exit moved and shrank the card, so its place and scale are put back here.
  RectTransform* const card = canvasGroup_Image->rectTransform();
  card->SetAnchoredPosition(Vec2(0));
  card->SetLocalScale(1);
  canvasGroup_Image->SetAlpha(0);
  canvasGroup_bg->SetAlpha(1);
  canvasGroup_content->SetAlpha(0);
  topImage->SetLocalScale(0);
  partical->SetActive(false);

  GameSoundHelp::PlaySound2D("UI_Jigsaw_AllSuccess");
  // Appended tweens follow one another and end at 0.5, 0.73, 0.82 and 0.9 seconds, while inserted
  // ones start at a fixed time. The buttons are fully visible at 0.76, and onComplete runs then,
  // while the title is still settling.
  enter_seq = Sequence(this)
                  .Append(TweenFade(canvasGroup_Image, 1, 0.5f))
                  .Append(TweenScale(topImage, Vec3(1.2f, 1.4f, 1), 0.23f))
                  .Append(TweenScale(topImage, 0.9f, 0.09f))
                  .Append(TweenScale(topImage, 1, 0.08f))
                  .Insert(0.5f, TweenFade(canvasGroup_content, 1, 0.26f))
                  .InsertCallback(0.7f, [this] { partical->SetActive(true); })
                  .InsertCallback(0.76f, std::move(onComplete));
}

void View::OnBeforeHide(const UIWindowContextData&) {
  Stop_EnterSequence();
  JigsawUIBridge::SpecialJigsaw::onBeforeSpecialJigsawFinishViewExit.Raise(ExitArgs());
}

void View::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  // Without customData there is no cell to look up, and the card fades out where it is.
  PlayExitAnimation(customData ? customData->GetPictureRectTransform(levelName) : nullptr,
                    std::move(onComplete));
}

void View::PlayExitAnimation(RectTransform* comeItem, Action onComplete) {
  RectTransform* const card = canvasGroup_Image->rectTransform();
  Vec3 comeScale = kScaleWithoutCell;
  Tween departure;
  // The cell is made clear rather than inactive: whether it is active is its list's business.
  Ref<CanvasGroup> cell;
  if (comeItem) {
    // The scale that brings the card down to the size of the cell: a cell 300 wide at scale 1 and
    // a card 900 wide give 0.33.
    comeScale = Vec3(comeItem->size() * comeItem->localScale().z / card->size(), 1);
    departure = TweenMove(card, comeItem->worldCenter(), 0.46f);
    cell = comeItem->sceneObject()->GetOrAddComponent<CanvasGroup>();
    cell->SetAlpha(0);
  } else {
    departure = TweenFade(canvasGroup_Image, 0, 0.46f);
  }

  // The card swells until 0.33 seconds and shrinks until 0.79. The departure starts at 0.46 and
  // lasts as long, so the whole exit ends at 0.92.
  Sequence(this)
      .Append(TweenScale(card, 1.05f, 0.33f))
      .Append(TweenScale(card, comeScale, 0.46f))
      .Insert(0.46f, TweenFade(canvasGroup_bg, 0, 0.2f))
      .Insert(0.46f, TweenFade(canvasGroup_content, 0, 0.2f))
      .Insert(0.46f, departure)
      .InsertCallback(0.56f, [this] { partical->SetActive(false); })
      .OnComplete([cell, onComplete = std::move(onComplete)] {
        // The cell must be visible again before the exit is reported, or the list would keep a
        // blank place.
        if (cell) cell->SetAlpha(1);
        onComplete();
      });
}

void View::OnAfterHide(const UIWindowContextData&) {
  JigsawUIBridge::SpecialJigsaw::onAfterSpecialJigsawFinishViewExit.Raise(ExitArgs());
}

}  // namespace hueloom
