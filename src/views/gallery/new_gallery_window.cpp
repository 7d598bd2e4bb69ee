/*
 * Runs the gallery window: a pager with a page for each picture class, the strip that selects
 * among them, the countdown and the store button. A change of the classes, the language or the
 * canvas width sets m_IsDirty; RerfreshAllUI then rebuilds pager and strip together, and otherwise
 * only refreshes the pager. A tap on the strip goes through ChangeToTargetClass to the pager,
 * whose scroll event moves the highlight. curClassId keeps the selection across rebuilds.
 */
#include "views/gallery/new_gallery_window.h"

#include <algorithm>

#include "app/events/game_response.h"
#include "app/events/ui_bridge.h"
#include "app/events/ui_response.h"
#include "framework/util/game_util.h"
#include "net/catalogue/net_data_helper.h"
#include "rewards/free_wands/free_wands_window.h"
#include "rewards/free_wands/gallery_store_btn.h"
#include "telemetry/statistics_helper_new.h"
#include "views/gallery/gallery_single_pic_list.h"
#include "views/gallery/galley_top_count_down_comp.h"
#include "views/gallery/my_navigation_bar.h"
#include "views/main/panel_game_main_view.h"
#include "views/settings/panel_game_setting.h"

namespace hueloom {

void NewGalleryWindow::PanelInit() {
  m_instance = this;
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, &NewGalleryWindow::MarkDirty);
  GameResponse::Data::onPicClassListChanged.Add(this, &NewGalleryWindow::MarkDirty);
  GameResponse::Common::onAfterEnterTomorrow.Add(this, [this] {
    // A hidden window can let the new day pass, because OnBeforeShow refreshes it anyway.
    if (sceneObject()->activeInHierarchy()) RerfreshAllUI();
  });
}

void NewGalleryWindow::OnPanelInitEnd() {
  // Fits the pages between the bottom menu and the top area. The main view must exist by now, as
  // its menu gives the height.
  listRect->SetOffsets({0, Panel_GameMainView::instance->GetBottomMenuHeight()}, {0, -topRect->size().y});
  m_navigationBar->clickAction = Bind(this, [this](int classId) { ChangeToTargetClass(classId, true); });
  multPageList->Init();
  multPageList->OnBeginScrollToItem.Add(this, &NewGalleryWindow::OnBegainPageListScroll);
  countDownComp->Init();
  setBtn->onClick.Add(&Panel_GameSetting::ShowView);
  storeBtn->OnInit([] { FreeWandsWindow::OpenFrom(StoreOpenSource::Gallery); });
}

void NewGalleryWindow::SetToTop() {
  if (GallerySinglePicList* const page = mainPage()) page->ScrollToTop();
}

void NewGalleryWindow::OnBeforeShow() {
  // Cleared before the refresh below, in which pages report their class as shown.
  StatisticsHelper_New::ImageFunnel::ClearCategoryShownRecord();
  UIBridge::onGalleryShow.Raise({});
  countDownComp->Show();
  storeBtn->OnBeforeShow();
  RerfreshAllUI();
}

void NewGalleryWindow::OnAfterHide() {
  countDownComp->Hide();
}

RectTransform* NewGalleryWindow::GetPictureRectTransform(const std::string& picName) {
  // During a swipe two pages can be in view, so the picture is looked for on both, the main one
  // first.
  for (ScrollViewItem* item : {multPageList->mainItem(), multPageList->backupItem()}) {
    const auto* const page = dynamic_cast<GallerySinglePicList*>(item);
    if (const GalleryMainListItem* cell = page ? page->FindShownListItem(picName) : nullptr)
      return cell->rectTransform();
  }
  return nullptr;
}

void NewGalleryWindow::ChangeToTargetClass(int classId, bool playAnimation) {
  if (allPicClassList.empty()) return;
  const auto found = std::ranges::find(allPicClassList, classId);
  // An id that is not listed leads to the first page.
  const int index = found == allPicClassList.end() ? 0 : static_cast<int>(found - allPicClassList.begin());
  curClassId = classId;

  multPageList->StopScroll(false);
  if (playAnimation) {
    multPageList->ScrollToItem(index);
  } else {
    // An animated change leaves the highlight to OnBegainPageListScroll; this one sets it here,
    // without the strip's tween.
    m_navigationBar->SelectStr(classId, true);
    multPageList->MoveToItem(index);
  }
  UIResponse::onClickMenue.Raise({.classId = classId});
}

GallerySinglePicList* NewGalleryWindow::mainPage() const {
  return dynamic_cast<GallerySinglePicList*>(multPageList->mainItem());
}

std::string NewGalleryWindow::GetCurClassName() const {
  const PictureClass* const picClass = NetDataHelper::GetPicClassById(curClassId);
  return picClass && !picClass->name.empty() ? picClass->name : "All Puzzles";
}

std::string NewGalleryWindow::GetPicNameByIndex(int index) const {
  const GallerySinglePicList* const page = mainPage();
  return page ? page->GetNormalPicNameByIndex(index) : std::string();
}

// A desktop window can be resized, and the cards are sized to the canvas.
void NewGalleryWindow::Update() {
  // The rebuild stores the new width, so one resize does not rebuild again in the next frame.
  if (GameUtil::GetUICanvasSize().x != m_builtForWidth) MarkDirty();
}

void NewGalleryWindow::MarkDirty() {
  // While the window is hidden the flag just waits, and several changes end in one rebuild at the
  // next show.
  m_IsDirty = true;
  if (sceneObject()->activeInHierarchy()) RerfreshAllUI();
}

void NewGalleryWindow::RerfreshAllUI() {
  if (!std::exchange(m_IsDirty, false)) return multPageList->RefreshItem();

  m_builtForWidth = GameUtil::GetUICanvasSize().x;
  const std::vector<PictureClass>* const listed = NetDataHelper::GetAllPicClass();
  const std::vector<PictureClass> classes = listed ? *listed : std::vector<PictureClass>();
  allPicClassList.clear();
  multPageList->StopScroll(true);
  // The flag is already cleared here, so the window stays empty until the next MarkDirty, such as
  // the one for a changed class list.
  if (classes.empty()) return multPageList->Clear();

  multPageList->ClearData();
  for (const PictureClass& picClass : classes) {
    // Ids and pages are added in step, since ChangeToTargetClass uses an id's index here as the
    // page's index.
    allPicClassList.push_back(picClass.id);
    multPageList->AddData(
        std::make_shared<ScrollViewItemData>(GallerySinglePicList::kTemplateName, picClass.id));
  }
  multPageList->Refresh(true);
  m_navigationBar->SetData(classes, 0);
  // A negative id, as before any selection, becomes 0; if no class has that id, the first page
  // opens.
  ChangeToTargetClass(std::max(curClassId, 0), false);
}

void NewGalleryWindow::OnBegainPageListScroll(ScrollViewItem* page, bool /*isAutoScroll*/) {
  const int* const classId = std::any_cast<int>(&page->myData());
  if (!classId) return;
  // Recorded for swipes as well as taps, so that a later rebuild returns to the page the player
  // moved to.
  curClassId = *classId;
  m_navigationBar->SelectStr(curClassId, false);
  UIResponse::onDragEndChangePanel.Raise({.classId = curClassId});
}

}  // namespace hueloom
