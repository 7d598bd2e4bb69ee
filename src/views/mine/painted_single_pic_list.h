#pragma once

#include <map>
#include <optional>

#include "views/gallery/gallery_main_list_item.h"
#include "views/mine/painted_tag_comp.h"
#include "widgets/list/page_view.h"

namespace hueloom {

// One page of the player's works: a grid of the pictures in progress, or of the finished ones, most recently
// played first. Its entry's data is a PaintTagType.
class PaintedSinglePicList : public PageViewItem {
 public:
  static constexpr const char* kTemplateName = "PaintedSinglePicList";

  static void BuildCell(SceneObject* root);

  void ScrollToTop(Action onFinish = {});
  GalleryMainListItem* FindShownListItem(const std::string& picName) const;

 private:
  void OnInit() override;
  void OnActivate() override;
  void OnRecycle() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override { RefreshSubList(); }

  void RefreshSubList();
  void AddPictures();
  void AddNoDataTip();
  static void OnItemClick(const std::shared_ptr<IPicData>& picData, int dataIndex);

  // Each page's scroll position, whichever cell shows it.
  static inline std::map<PaintTagType, Vec2> listLastPos;

  Ref<GalleryScrollView> myScrollView;
  std::optional<PaintTagType> tagType;
};

}  // namespace hueloom
