#pragma once

#include "jigsaw/piece/i_chunk_object.h"
#include "views/strip/special_drag_list_item.h"

namespace hueloom {

// The guide's copy of a strip cell: it lies above the dimming, over the real cell, and is dragged in its
// stead.
class GuideBlockItem : public UiComponent,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  // From the finger to the piece, in screen pixels, when it appears and once it is lifted.
  static constexpr Vec2 OFFSET_CONFIG_Start{0, 0};
  static constexpr Vec2 OFFSET_CONFIG_End{-10, 140};

  Action onfinish;  // Runs when the piece is placed.

  static kit::Node Layout();

  void CopyFromListItem(SpecialDragListItem* item);
  void ResetData();

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  void GlideBack(Ref<IChunkObject> piece);

  Ref<RawImage> icon;
  Ref<RawImage> grayIcon;
  Ref<Text> tip;

  Ref<SpecialDragListItem> m_item;
  Ref<IChunkObject> currentTile;
  Vec2 startDrag_pos{0};
  Vec2 cur_drag_target{0};
  float cur_tween_factor = 0;
  Tween m_glide;
};

}  // namespace hueloom
