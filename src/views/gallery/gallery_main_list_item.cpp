/*
 * Binds one picture entry to a reusable list cell, and opens the picture on a tap. MakeEntry wraps
 * the data for the list, OnRefreshData unpacks it into itemData, and RefreshUI then drives the
 * thumbnail and the tags from it. Cells are reused, so OnRecycle drops both the data and the
 * texture. The show checker follows along: it is told the picture first and hears from the picture
 * component when the texture has loaded.
 */
#include "views/gallery/gallery_main_list_item.h"

#include "app/data/data_helper.h"
#include "engine/input/input.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
#include "net/pictures/agents/base_picture_comp.h"
#include "telemetry/funnel/statistics_image_show_checker_new.h"
#include "views/common/panel_common_tip_view.h"
#include "views/gallery/gallery_pic_tag_comp.h"
#include "views/gallery/list_size_helper.h"
#include "views/main/panel_game_main_view.h"

namespace hueloom {

void GalleryMainListItem::BuildCell(SceneObject* root) {
  using namespace kit;
  constexpr Vec2 kSize = ListSizeHelper::orgin_normal_item_Size;

  auto& cell = *root->AddComponent<GalleryMainListItem>();
  auto& picture = *root->AddComponent<BasePictureComp>();
  // The cell, the picture loader and the show checker sit on the same object and are wired
  // together here. The tag layer further down is bound twice, as the cell's picTagComp and as the
  // loader's topPanel.
  cell.pictureComp = &picture;
  cell.showChecker = root->AddComponent<StatisticsImageShowChecker_New>();

  const Node placeholder = Box(theme::kBoard, theme::kCardRadius)
                               .Add({Icon("icon_puzzle", theme::kFaint, 120)})
                               .As("loadingObj", picture.loadingObj);
  const Node thumbnail = Box(theme::kCard, theme::kCardRadius)
                             .Shadow()
                             .Add({Picture().Radius(theme::kCardRadius).As("rawImage", picture.rawImage)})
                             .Hidden()
                             .As("iamgePanel", picture.iamgePanel);
  const Node tags = GalleryPicTagComp::Build().Hidden().As(cell.picTagComp).As(picture.topPanel);
  Root(root)
      .Size(kSize.x, kSize.y)
      .Add({
          Stack({placeholder, thumbnail, tags})
              .Size(kSize.x, kSize.y)
              .Clickable()
              .As(cell.scaleRoot)
              .As("totalBtn", cell.totalBtn),
      });
  cell.totalBtn->pressedScale = 0.97f;
}

ScrollViewItemData::Ptr GalleryMainListItem::MakeEntry(GalleryListItemData data) {
  // Read out first, because the next line moves `data` away and the order in which arguments are
  // evaluated is not fixed.
  const Vec2 size = data.itemSize;
  return std::make_shared<GalleryScrollViewItemData>(kTemplateName, std::move(data), size, true);
}

void GalleryMainListItem::FitGrid(GalleryScrollView& grid) {
  // The side padding is cut to whole units, so 37.8 becomes 37.
  const int side = static_cast<int>(ListSizeHelper::Get_Real_ListPadding_LR());
  grid.SetPadding({.left = side, .right = side, .top = 25, .bottom = 15});
  grid.SetSpace(ListSizeHelper::Get_Real_ListItem_Space());
  grid.SetBaseItemSize(ListSizeHelper::Get_Real_Item_Size());
}

GalleryMainListItem* GalleryMainListItem::FindShown(const ScrollView& grid, const std::string& picName) {
  // A placeholder cell reports an empty name, so an empty search would match the first of those
  // instead of finding nothing.
  if (picName.empty()) return nullptr;
  for (ScrollViewItem* item = grid.FirstItem(); item; item = item->nextItem()) {
    // The cast skips cells of other kinds that share the list.
    auto* const cell = dynamic_cast<GalleryMainListItem*>(item);
    if (cell && cell->GetPictureName() == picName) return cell;
  }
  return nullptr;
}

void GalleryMainListItem::ReleasePic() {
  pictureComp->ReleaseTexture(false);
}

// Null means that the player has no save for the picture, which counts as unfinished.
bool GalleryMainListItem::HasFinish(const MyPJigsawPicture* myJigsaw) {
  return myJigsaw && myJigsaw->isFinished;
}

void GalleryMainListItem::OnInit() {
  ScrollViewItem::OnInit();
  totalBtn->onClick.Add(this, &GalleryMainListItem::OnBtnClick);
  pictureComp->SetFinishLoadTextureHandle(
      Bind(showChecker.get(), &StatisticsImageShowChecker_New::OnPicLoadFinish));
}

void GalleryMainListItem::OnRefreshData(int, const std::any& data) {
  // Cleared first, so that data of another type leaves the cell empty and RefreshUI hides it,
  // rather than showing the previous picture.
  itemData.reset();
  if (const auto* entry = std::any_cast<GalleryListItemData>(&data)) {
    itemData = *entry;
    // The cell keeps its template size and is scaled to the entry, each axis by itself: an entry
    // 300 wide on a template 400 wide gets 0.75.
    scaleRoot->SetLocalScale(Vec3(entry->itemSize / scaleRoot->size(), 1));
  }
  // The checker has to know the new picture before RefreshUI starts the load, since the end of a
  // load is reported to it.
  UpdateShowCheckerData();
  RefreshUI();
}

void GalleryMainListItem::OnRecycle() {
  // With its data gone the cell reports an empty name, so FindShown cannot return it for its old
  // picture.
  itemData.reset();
  ReleasePic();
}

void GalleryMainListItem::UpdateShowCheckerData() {
  if (!itemData) return showChecker->ResetData();
  showChecker->SetPicName(itemData->picData);
  if (const auto& shown = itemData->forShowEventData)
    showChecker->SetWindowType(shown->picViewType, shown->typeClass);
}

void GalleryMainListItem::RefreshUI() {
  scaleRoot->sceneObject()->SetActive(itemData.has_value());
  // This is a cell without an entry. A placeholder does have one, with null picData, so it stays
  // visible and goes on with an empty name.
  if (!itemData) return ReleasePic();

  const std::string picName = itemData->GetPicName();
  const std::shared_ptr<MyPJigsawPicture> myJigsaw = DataHelper::GetMyPic(picName);
  pictureComp->LoadPicture(picName, itemData->IsBuiltIn(), HasFinish(myJigsaw.get()));
  picTagComp->SetStatus(itemData->picData, myJigsaw.get());
}

void GalleryMainListItem::OnBtnClick() {
  // The order matters, as the second check also starts the click cooldown. A tap with several
  // fingers returns before it and costs nothing, while a tap during a panel tween has already used
  // it up.
  if (Input::touchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD()) return;
  if (Panel_GameMainView::isTweeningPanel) return;

  // A started puzzle has its files: it opens whether or not its thumbnail came.
  if (!pictureComp->TextureIsReady() && !(itemData && DataHelper::GetMyPic(itemData->GetPicName()))) {
    if (!Panel_CommonTipView::CheckToShowNoNetWorkTip())
      Panel_CommonTipView::CheckToShowView("Picture will be ready soon");
  } else if (const auto entry = itemData; entry && entry->itemClickHandle) {
    // Through a copy: the handler may have the list rebuilt.
    entry->itemClickHandle(entry->picData, dataIndex());
  }
}

}  // namespace hueloom
