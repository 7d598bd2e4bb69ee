/*
 * Runs the panel of the player's works: a pager with one page per tag, unfinished and finished,
 * kept in step with the tags. A tap on a tag scrolls the pager, and the pager's scroll event marks
 * the tag. Showing the panel rebuilds the pages if they were marked dirty and otherwise refreshes
 * them. Other code can also ask it for the cell of a picture.
 */
#include "views/mine/new_painted_window.h"

#include "account/views/account_info_comp.h"
#include "app/events/ui_bridge.h"
#include "engine/ui/button.h"
#include "framework/window/ui_manager.h"
#include "rewards/achievements/list/gallery_achievement_btn.h"
#include "rewards/achievements/list/panel_achievement.h"
#include "views/gallery/list_size_helper.h"
#include "views/main/panel_game_main_view.h"
#include "views/mine/painted_single_pic_list.h"
#include "views/settings/panel_game_setting.h"

namespace hueloom {
namespace {

// In the order of their values, which are also their page numbers.
constexpr PaintTagType allPaintedTagTypes[] = {PaintTagType::notFinish, PaintTagType::finished};

}  // namespace

void NewPaintedWindow::OnPanelInitEnd() {
  // Leaves the list between the top bar and the bottom menu. This needs the menu's final scale,
  // which the main view has set by the time it makes this call.
  multPictureListRoot->SetOffsets({0, Panel_GameMainView::instance->GetBottomMenuHeight()},
                                  {0, -topPanel->size().y});
  accountInfoComp->Init();
  for (const PaintTagType type : allPaintedTagTypes) {
    PaintedTagComp* const tag = catalogTagList.at(static_cast<int>(type));
    tag->Init(type, tag->GetComponent<RectTransform>()->size().x * ListSizeHelper::GetCanvasRatio(),
              Bind(this, [this](PaintTagType clicked) { ScrollToOneTagType(clicked, true); }));
  }
  multPageList->Init();
  multPageList->OnBeginScrollToItem.Add(this, [this](const ScrollViewItem* page, bool) {
    SelectTag(std::any_cast<PaintTagType>(page->myData()));
  });
  btn_set->onClick.Add(&Panel_GameSetting::ShowView);
  AchBtn->OnInit([] {
    UIManager::Instance()->ShowWindow<Panel_Achievement>();
    StatisticsHelper_New::Send_Page_Achievements(
        StatisticsHelper_New::Action_PageAchievement::click_entrance);
  });
}

void NewPaintedWindow::OnBeforeShow() {
  AchBtn->OnBeforeShow();
  // Reading the flag also clears it, so one change causes one rebuild.
  if (!std::exchange(m_IsDirty, false)) return multPageList->RefreshItem();
  multPageList->Clear();
  for (const PaintTagType type : allPaintedTagTypes) {
    multPageList->AddData(std::make_shared<ScrollViewItemData>(PaintedSinglePicList::kTemplateName, type));
  }
  multPageList->Refresh(true);
  // curType outlives the rebuild, so the player returns to the tag they left.
  ScrollToOneTagType(curType, false);
}

void NewPaintedWindow::ScrollToOneTagType(PaintTagType type, bool ani) {
  curType = type;
  if (ani) {
    // The tag is marked by the pager's event as the scroll begins.
    multPageList->ScrollToItem(static_cast<int>(type));
  } else {
    SelectTag(type);
    multPageList->MoveToItem(static_cast<int>(type));
  }
  UIBridge::onChangePaintedTag.Raise({});
}

void NewPaintedWindow::SelectTag(PaintTagType type) {
  curType = type;
  for (PaintedTagComp* tag : catalogTagList) tag->SetSelect(type);
}

void NewPaintedWindow::SetToTop() {
  // The cast also gives null when there is no main page.
  auto* const page = dynamic_cast<PaintedSinglePicList*>(multPageList->mainItem());
  if (page && !multPageList->isTweening()) page->ScrollToTop();
}

RectTransform* NewPaintedWindow::GetPictureRectTransform(const std::string& picName) {
  // The main page is asked first. Either cell may be null or lack the picture, and the search then
  // goes on.
  for (ScrollViewItem* cell : {multPageList->mainItem(), multPageList->backupItem()}) {
    const auto* page = dynamic_cast<PaintedSinglePicList*>(cell);
    if (const auto* item = page ? page->FindShownListItem(picName) : nullptr) return item->rectTransform();
  }
  return nullptr;
}

}  // namespace hueloom
