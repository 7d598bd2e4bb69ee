#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "views/gallery/gallery_list_item_data.h"
#include "widgets/list/gallery_scroll_view.h"

namespace hueloom {

class BasePictureComp;
class GalleryPicTagComp;
class StatisticsImageShowChecker_New;
struct MyPJigsawPicture;

// The cell of a picture in the gallery and in the player's works: its thumbnail and its tags.
class GalleryMainListItem : public ScrollViewItem {
 public:
  static constexpr const char* kTemplateName = "GalleryMainListItem";

  // The cell's template, and an entry that uses it.
  static void BuildCell(SceneObject* root);
  static ScrollViewItemData::Ptr MakeEntry(GalleryListItemData data);
  // Gives a grid the card size, padding and spacing of picture lists on the present canvas.
  static void FitGrid(GalleryScrollView& grid);
  // The cell in which the grid shows that picture, or null.
  static GalleryMainListItem* FindShown(const ScrollView& grid, const std::string& picName);

  // Empty for a placeholder.
  std::string GetPictureName() const { return itemData ? itemData->GetPicName() : std::string(); }
  void ReleasePic();
  static bool HasFinish(const MyPJigsawPicture* myJigsaw);

 private:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override { RefreshUI(); }
  void OnRecycle() override;
  void UpdateShowCheckerData();
  void RefreshUI();
  void OnBtnClick();

  Ref<RectTransform> scaleRoot;
  Ref<Button> totalBtn;
  Ref<BasePictureComp> pictureComp;
  Ref<GalleryPicTagComp> picTagComp;
  Ref<StatisticsImageShowChecker_New> showChecker;
  std::optional<GalleryListItemData> itemData;
};

}  // namespace hueloom
