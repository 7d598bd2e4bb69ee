#pragma once

#include "views/mine/painted_tag_comp.h"
#include "widgets/list/scroll_view_item.h"

namespace hueloom {

struct NewPaintedNoDataTipData {
  PaintTagType tagType = PaintTagType::notFinish;
  Vec2 size{0};
};

// The one cell of a page without pictures. Its button leads to the gallery.
class NewPaintedNoDataTipComp : public ScrollViewItem {
 public:
  static constexpr const char* kTemplateName = "MyPaintNonPicTipPanel";

  static void BuildCell(SceneObject* root);

 private:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;

  Ref<SceneObject> notFinish_nonPic;
  Ref<Button> notFinish_noneBtn;
  Ref<SceneObject> finished_nonPic;
  Ref<Button> finish_noneBtn;
};

}  // namespace hueloom
