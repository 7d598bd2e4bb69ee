/*
 * Fills one page cell with the player's works of a single PaintTagType and keeps the page's scroll
 * position across rebuilds. The entry's data sets tagType, and RefreshSubList then empties the
 * list, adds the matching pictures or a tip, and restores the position. Events about deleted,
 * synchronised or recovered pictures refresh the page while it is active in the scene. A click on
 * a picture is passed on as an event, with the main window as its origin.
 */
#include "views/mine/painted_single_pic_list.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/kit/kit.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
#include "views/gallery/can_lock_lists.h"
#include "views/gallery/scroll_to_top.h"
#include "views/level/jigsaw_ui_bridge.h"
#include "views/mine/new_painted_no_data_tip_comp.h"
#include "views/mine/new_painted_window.h"
#include "widgets/list/list_kit.h"

namespace hueloom {

void PaintedSinglePicList::BuildCell(SceneObject* root) {
  using namespace kit;
  auto& page = *root->AddComponent<PaintedSinglePicList>();
  const std::vector<Cell> cells = {
      {GalleryMainListItem::kTemplateName, &GalleryMainListItem::BuildCell},
      {NewPaintedNoDataTipComp::kTemplateName, &NewPaintedNoDataTipComp::BuildCell},
  };
  Root(root).Add({List<CanLockScrollView>(kVertical, cells).As("myScrollView", page.myScrollView)});
}

void PaintedSinglePicList::OnInit() {
  PageViewItem::OnInit();
  myScrollView->Init();
  // Positions are kept by page type in a static map, so they outlive the cell. A cell without a
  // type records nothing.
  myScrollView->OnValueChanged.Add(this, [this](Vec2, Vec2 position) {
    if (tagType) listLastPos[*tagType] = position;
  });
}

void PaintedSinglePicList::OnActivate() {
  const auto rebuild = [this] {
    if (sceneObject()->activeInHierarchy()) RefreshSubList();
  };
  GameResponse::Data::onDeletePicture.Add(this, rebuild);
  GameResponse::Data::onMyPictureSyncFinish.Add(this, rebuild);
  GameResponse::Data::onPicDataRecovered.Add(this, [this] {
    if (sceneObject()->activeInHierarchy()) myScrollView->RefreshItem();
  });
}

void PaintedSinglePicList::OnRecycle() {
  myScrollView->Clear();
  // Without a type, later scroll changes of this cell can no longer overwrite a page's stored
  // position.
  tagType.reset();
  GameResponse::Data::onDeletePicture.Remove(this);
  GameResponse::Data::onMyPictureSyncFinish.Remove(this);
  GameResponse::Data::onPicDataRecovered.Remove(this);
}

void PaintedSinglePicList::OnRefreshData(int, const std::any& data) {
  const auto* type = std::any_cast<PaintTagType>(&data);
  // Data of another type leaves tagType empty, and RefreshSubList then stops after clearing the
  // list.
  tagType = type ? std::optional(*type) : std::nullopt;
  RefreshSubList();
}

void PaintedSinglePicList::RefreshSubList() {
  myScrollView->Clear();
  myScrollView->ResetContentAnchoredPosition();
  if (!tagType) return;
  GalleryMainListItem::FitGrid(*myScrollView);
  myScrollView->SetPaddingTop(25);
  myScrollView->SetPaddingBottom(15);

  AddPictures();
  // The count is taken after filtering, so works whose picture data could not be found also lead
  // to the tip.
  if (myScrollView->DataCount() == 0) {
    AddNoDataTip();
  } else if (listLastPos.contains(*tagType)) {
    myScrollView->SetContentPosition(listLastPos.at(*tagType), false);
  }
  myScrollView->Refresh(true);
}

void PaintedSinglePicList::AddPictures() {
  GalleryListItemData data{.itemSize = myScrollView->baseItemSize(),
                           .forShowEventData = ForShowEventData{PicViewType::MyPaint},
                           .itemClickHandle = &PaintedSinglePicList::OnItemClick};
  for (const auto& mine : DataHelper::GetAllMyPic(true)) {
    // On the finished page the right side is true, so a work with isFinished false is skipped; on
    // the other page it is the reverse.
    if (mine->isFinished != (tagType == PaintTagType::finished)) continue;
    data.picData = DataHelper::GetPicDataWithType(mine->picNameID, DataHelper::PicTypeInUI::baseType);
    if (data.picData) myScrollView->AddData(GalleryMainListItem::MakeEntry(data));
  }
}

void PaintedSinglePicList::AddNoDataTip() {
  const RectOffset& padding = myScrollView->padding();
  // The tip fills the view inside its padding. RefreshSubList must set the padding first: with 25
  // above and 15 below, a view 1000 high gives a tip of 960.
  const Vec2 size = myScrollView->rectTransform()->size() -
                    Vec2(padding.left + padding.right, padding.top + padding.bottom);
  myScrollView->AddData(std::make_shared<GalleryScrollViewItemData>(
      NewPaintedNoDataTipComp::kTemplateName, NewPaintedNoDataTipData{*tagType, size}, size));
}

void PaintedSinglePicList::ScrollToTop(Action onFinish) {
  if (isMain()) ScrollGridToTop(*myScrollView, std::move(onFinish));
}

GalleryMainListItem* PaintedSinglePicList::FindShownListItem(const std::string& picName) const {
  return GalleryMainListItem::FindShown(*myScrollView, picName);
}

void PaintedSinglePicList::OnItemClick(const std::shared_ptr<IPicData>& picData, int) {
  if (!picData) return;
  const auto origin = std::make_shared<const SpecialJigsawGameCustomData>(NewPaintedWindow::m_instance, "",
                                                                          PictureUnlockData{}, -1);
  JigsawUIBridge::SpecialJigsaw::onSpecialJigsawGameLevelClick.Raise({picData, origin});
}

}  // namespace hueloom
