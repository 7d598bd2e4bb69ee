#pragma once

#include <deque>
#include <vector>

#include "views/strip/chunk_obj_ctrl.h"
#include "views/strip/special_drag_list_item.h"

namespace hueloom {

// The piece strip: a row of cells that scrolls sideways and gives up a piece to an upward drag. It takes the
// drags before its scroll rect and passes on those that scroll. It follows one finger at a time. A piece id
// that has no cell is harmless everywhere.
class SpecialDargScollCtrl : public Component,
                             public IInitializePotentialDragHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
 public:
  enum class GesTureType { Horizontal, Vertical, Other };

  // A piece leaves the strip when its centre passes the top of this height.
  static constexpr float kHeight = 380;

  static kit::Node Layout();
  // The live strip, or null.
  static SpecialDargScollCtrl* Instance() { return s_instance; }

  // Without `caluImmediately` the cells take their places in the next frame.
  void SetItems(const std::vector<SpecialDragItemData>& datas, bool caluImmediately);
  void ClearAllItems();
  // With `ani` the cell fades while its neighbours close the gap.
  void TryToRemoveItem(SpecialDragListItem* item, bool ani);
  void TryToRemoveItemById(int id, bool ani) { TryToRemoveItem(GetItemById(id), ani); }
  void TryToRemoveItemByIndex(int index, bool ani) { TryToRemoveItem(GetItemByIndex(index), ani); }
  // Takes a cell out of the row without making it a spare, so that it can be inserted again.
  bool RemoveItem(SpecialDragListItem* item);
  bool RemoveItem(int id) { return RemoveItem(GetItemById(id)); }
  // Before the first cell with a larger piece id, unless its id is in the row. False only without a cell.
  bool TryToInsertItem(SpecialDragListItem* item);

  // Centres the strip on a piece. `onfinish` gets false when that cannot be done, as during a pull.
  void MoveToItem(int itemId, bool ani, std::function<void(bool)> onfinish = {});
  void ScrollToStart() { scrollRect->SetHorizontalNormalizedPosition(0); }
  void StopScrollRectMove();
  // Ends a pull at once; the piece goes back.
  void ReleaseCurrentDargItem() { ResetDragData(); }

  // Null, or -1, when there is none.
  SpecialDragListItem* GetItemById(int id, bool caluImmediately = false);
  SpecialDragListItem* GetItemByIndex(int index) const;
  int GetItemIndex(int id) const;
  int GetCenterItemIndex() const;
  // A cell's centre as of the last layout: from the content's left edge, and in the UI's world.
  std::optional<Vec2> GetItemAnchorPos(int index, bool caluImmediately = false);
  std::optional<Vec3> GetItemWorldPosByIndex(int index, bool caluImmediately = false);
  std::optional<Vec3> GetItemWorldPosByItemId(int id, bool caluImmediately = false) {
    return GetItemWorldPosByIndex(GetItemIndex(id), caluImmediately);
  }
  // The up to five pieces that a wand places: from the middle of the view outwards.
  std::vector<int> GetMagicItemIds() const;

  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  using ItemStatus = SpecialDragListItem::ItemStatus;
  static constexpr int kNoPointer = -1;

  void OnWake() override { s_instance = this; }
  // Its view moves only with its scroll rect, which asks for its own frames.
  void LateUpdate() override;
  // The cells take their places in the next late update, which it asks for.
  void MarkDirty();

  RectTransform* content() const { return scrollRect->content; }
  void CaluItemPosAndContentSize();
  void CheckAllItemTexture(const Rect& view);
  std::optional<float> GetContentAnchorPosXToSetItemInMiddle(int index);
  SpecialDragListItem* PopItem();
  void PushItem(SpecialDragListItem* item);

  static SpecialDragListItem* GetListItemBeginDrag(const PointerEventData& event);
  void TryDargListItem(const PointerEventData& event);
  void Process_Item_EndDrag(SpecialDragListItem* item, Vec2 screenPos);
  void TweenDecelerationRate();
  void ResetDragData();

  static inline Ref<SpecialDargScollCtrl> s_instance;

  Ref<ScrollRect> scrollRect;
  Ref<ChunkObjCtrl> m_chunkObjCtrl;
  const Template* item_template = nullptr;
  float gridSpace = 0;

  std::vector<Ref<SpecialDragListItem>> gridList;
  std::vector<float> gridCenterList;  // From the content's left edge, as of the last layout.
  std::deque<Ref<SpecialDragListItem>> cacheList;
  bool is_dirty = false;
  std::optional<Rect> m_checkedView;  // What was in view at the last visibility pass, until the next layout.

  int drag_point_id = kNoPointer;
  bool canDragScrollView = true;
  Ref<SpecialDragListItem> m_item;  // The cell being pulled.
  Vec2 offset_startDarg{0};         // From the centre of its piece to the finger.
  Tween tween_decelerationRate;
  Tween m_seq;
};

}  // namespace hueloom
