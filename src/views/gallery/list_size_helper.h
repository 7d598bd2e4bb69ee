#pragma once

#include "framework/util/game_util.h"
#include "widgets/list/gallery_scroll_view.h"

namespace hueloom {

// The geometry of the picture lists: two columns on a canvas 1080 wide, scaled to the real canvas's width.
struct ListSizeHelper {
  static constexpr float orgin_normal_listPadding_LR = 45;
  static constexpr Vec2 orgin_normal_listItem_Space{50, 50};
  static constexpr float orgin_normal_oneRawItem_width = 990;
  static constexpr Vec2 orgin_normal_item_Size{470, 470};

  // These rows are not scaled.
  struct Gallery {
    static constexpr float orgin_Insert_Tip_Height = 100;
    static constexpr float origin_EndTip_Height = 150;

    // A row that fills the list's view, or the canvas without a list.
    static Vec2 Get_Real_GalleryFullLoading_Size(const GalleryScrollView* list) {
      const float height = list ? list->viewRect()->size().y - list->paddingTop() - list->paddingBottom()
                                : GameUtil::GetUICanvasSize().y;
      return {Get_Real_OneRawItem_Width(), height};
    }
  };

  static float GetCanvasRatio() { return GameUtil::GetCanvasRatio().x; }
  static float Get_Real_ListPadding_LR() { return orgin_normal_listPadding_LR * GetCanvasRatio(); }
  static Vec2 Get_Real_ListItem_Space() { return orgin_normal_listItem_Space * GetCanvasRatio(); }
  static float Get_Real_OneRawItem_Width() { return orgin_normal_oneRawItem_width * GetCanvasRatio(); }
  static Vec2 Get_Real_Item_Size() { return orgin_normal_item_Size * GetCanvasRatio(); }
};

}  // namespace hueloom
