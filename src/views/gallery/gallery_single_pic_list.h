#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/catalogue/picture_class.h"
#include "views/gallery/gallery_main_list_item.h"
#include "widgets/list/page_view.h"

namespace hueloom {

class PullRefresh;

// One page of the gallery: the grid of one picture class. The state of the class's requests lives in the
// catalogue, and every rebuild derives the loading and end rows from it. The page is recycled for other
// classes; each reopens where the player left it.
class GallerySinglePicList : public PageViewItem {
 public:
  // The page's template. Its entries hold a class id, as an int.
  static constexpr const char* kTemplateName = "SinglePictureList";
  static void BuildCell(SceneObject* root);

  // -1 without a class.
  int classId() const { return m_picClass ? m_picClass->id : -1; }
  std::string className() const { return m_picClass ? m_picClass->name : std::string(); }

  // Only for the page in view, and not while it already scrolls by itself.
  void ScrollToTop(Action onFinish = {});
  GalleryMainListItem* FindShownListItem(const std::string& picName) const;
  // Counts the shown picture cells from 1. Empty beyond them, and for a placeholder.
  std::string GetNormalPicNameByIndex(int index) const;
  // Jumps to that picture, if the grid has it.
  void MoveToListItem(const std::string& picName);
  void RefrehsVisible();

  bool DataIsLoading() const;
  // Both last until the next rebuild.
  void SetPullRefreshEnable(bool enable);
  void StartOrStopPreloadIcon(bool start);

 private:
  struct LastScrollViewPosData {
    Vec2 contentPos{0};
  };

  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override;
  void OnRecycle() override;
  // Until the icons are preloaded after a scroll has calmed down, it asks for the frame in which the lull
  // has lasted long enough.
  void Update() override;

  bool isShowingClass() const { return m_picClass && sceneObject()->activeInHierarchy(); }
  std::vector<std::shared_ptr<IPicData>> GetData() const;
  void CheckToLoadTopData();
  void RefreshSubList();
  void AddPictures(const std::vector<std::shared_ptr<IPicData>>& pictures);
  void DoPullUpLoad();
  bool EndsInLoadingRow() const;
  const GalleryListItemData* PictureAt(int index) const;
  void PreloadIcons() const;
  void OnItemClick(const std::shared_ptr<IPicData>& picData, int dataIndex) const;

  static inline std::map<int, LastScrollViewPosData> listLastPos;

  Ref<GalleryScrollView> myScrollView;
  Ref<PullRefresh> pullRefresh;
  std::optional<PictureClass> m_picClass;
  bool canPreloadIcon = false;
  // How long the grid has been nearly still, and whether this lull's thumbnails are yet to be asked for.
  float stopTime = 0;
  bool isNewScroll = true;
};

}  // namespace hueloom
