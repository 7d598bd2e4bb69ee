#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scroll_rect.h"
#include "widgets/list/cell_pool.h"
#include "widgets/list/scroll_view_item_data.h"

namespace hueloom {

// A list along one axis that has cells only for the entries in view, and reuses them by template name.
// list_kit.h builds one. Its owner calls Init once; then Clear, AddData for each entry, and Refresh(true).
//
// Positions are measured from the content's top left corner, so y is negative below it. A drag across the
// list's axis goes to the scroll rect around it. Misuse is logged as an error, and the list carries on.
class ScrollView : public ScrollRect {
 public:
  enum class MoveDirection { Left, Up, Right, Down };

  // An inactive object under which cells are made and parked.
  Ref<RectTransform> rect_itemPool;
  // Optional: follows the content.
  Ref<RectTransform> subContent;
  bool debugLog = false;

  // Touch positions in screen pixels: the press; or the previous and the present one.
  Event<Vec2, PointerEventData> OnTouchScrollBegin;
  Event<Vec2, Vec2, PointerEventData> OnTouchScroll;
  Event<Vec2, Vec2, PointerEventData> OnTouchScrollEnd;
  Event<PointerEventData> OnWheelScroll;
  // The content's previous and present positions: every frame; while dragging (the flag) or moving by itself;
  // and when it moved in that direction.
  Event<Vec2, Vec2> OnValueChanged;
  Event<bool, Vec2, Vec2> OnScrolling;
  Event<Vec2, Vec2> OnScrollUp;
  Event<Vec2, Vec2> OnScrollDown;
  Event<Vec2, Vec2> OnScrollLeft;
  Event<Vec2, Vec2> OnScrollRight;
  Event<ScrollViewItem*> OnActivateItem;
  Event<ScrollViewItem*> OnRecycleItem;
  Event<ScrollViewItem*> OnBeforeRefreshItem;
  Event<ScrollViewItem*> OnAfterRefreshItem;
  // Scrolling brought cells into view.
  Event<MoveDirection> OnReuseItem;

  // The recipe adds a ScrollViewItem to its root. A root that fills its parent takes the viewport's size.
  void AddTemplate(std::string name, Template::Recipe recipe) {
    m_pool.AddTemplate(std::move(name), std::move(recipe));
  }

  void Init();
  bool isInit() const { return m_isInit; }
  void CheckInit() { OnCheckInit(); }
  // Lays the entries out and shows them. The list does so again by itself when its viewport changes size.
  void Refresh(bool isClamp);
  // Refreshes, showing the content from `position` as far as the ends allow; a later viewport with more room
  // goes back to it.
  void RefreshAt(Vec2 position);
  void Layout();
  void CalculateItemPos() { OnCalculateItemPos(); }

  // Shows at the next Refresh.
  virtual void AddData(ScrollViewItemData::Ptr entry);
  // These two refresh.
  void InsertData(int index, ScrollViewItemData::Ptr entry);
  void DeleteData(int index);
  // Forgets the entries; Clear also takes their cells away, and Release destroys every cell.
  virtual void ClearData();
  virtual void Clear();
  virtual void Release();
  // Null outside the entries.
  ScrollViewItemData::Ptr GetDataByIndex(int index) const;
  int DataCount() const { return static_cast<int>(m_dataList.size()); }
  void RefreshDataIndex();

  // The visible cells, from first to last.
  void ForeachItem(const std::function<void(ScrollViewItem*)>& visit) const;
  ScrollViewItem* FindItem(const std::any& para) const;
  void RefreshItem();
  virtual void RecycleAllItem();
  ScrollViewItem* FirstItem() const { return m_firstItem; }
  ScrollViewItem* LastItem() const { return m_lastItem; }
  // Without cells: 0, and the corner of the padding.
  int GetFirstItemIndex() const { return m_firstItem ? m_firstItem->dataIndex() : 0; }
  Vec2 GetFirstItemLeftTopPos() const;

  const RectOffset& padding() const { return m_padding; }
  void SetPadding(const RectOffset& padding) { m_padding = padding; }
  int paddingLeft() const { return m_padding.left; }
  int paddingTop() const { return m_padding.top; }
  int paddingRight() const { return m_padding.right; }
  int paddingBottom() const { return m_padding.bottom; }
  void SetPaddingLeft(int padding) { m_padding.left = padding; }
  void SetPaddingTop(int padding) { m_padding.top = padding; }
  void SetPaddingRight(int padding) { m_padding.right = padding; }
  void SetPaddingBottom(int padding) { m_padding.bottom = padding; }
  Vec2 space() const { return m_space; }
  float spaceX() const { return m_space.x; }
  float spaceY() const { return m_space.y; }
  void SetSpace(Vec2 space) { m_space = space; }
  void SetSpaceX(float space) { m_space.x = space; }
  void SetSpaceY(float space) { m_space.y = space; }

  void SetContentPosition(Vec2 pos, bool isClamp);
  void SetContentAnchoredPosition(Vec2 position) override;
  void ResetContentAnchoredPosition() { SetContentAnchoredPosition(Vec2(0)); }
  void ClampContentPosition() { SetContentPosition(content->anchoredPosition(), true); }
  Vec2 GetClampContentPosition(Vec2 pos) const;
  // Never less than the viewport's.
  virtual void SetContentWidth(float width);
  virtual void SetContentHeight(float height);

  // Scrolling by code; an entry is centred as far as the ends allow. All are ignored while a scroll tween
  // runs.
  virtual void ScrollToItem(int index, Action onFinish = {});
  void ScrollToItem(int index, float time, Action onFinish = {});
  void ScrollToPos(Vec2 pos, float time, Action onFinish = {});
  virtual void MoveToItem(int index);
  void StopScroll(bool isInvokeComplete);
  bool isTweening() const { return m_isTweening; }
  bool isAutoScrolling() const;

  bool isCanDrag() const { return m_isCanDrag; }
  void SetIsCanDrag(bool canDrag) { m_isCanDrag = canDrag; }
  // How far, in canvas units, a drag along the list goes before the list follows it.
  float dragX() const { return m_dragThreshold.x; }
  float dragY() const { return m_dragThreshold.y; }
  void SetDragX(float distance) { m_dragThreshold.x = distance; }
  void SetDragY(float distance) { m_dragThreshold.y = distance; }
  bool isDrag() const { return m_isDrag; }
  // Whether the present drag scrolls this list, or the one around it.
  bool isTriggerScroll() const { return m_isTriggerScroll; }
  bool isTriggerParentScroll() const { return m_isTriggerParentScroll; }
  Vec2 TransformScreenVectorToCanvasVector(Vec2 pixels) const;

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;
  // Only what a plain scroll rect does: no events, and nothing is handed on.
  void DoBaseOnBeginDrag(const PointerEventData& event) { ScrollRect::OnBeginDrag(event); }
  void DoBaseOnDrag(const PointerEventData& event) { ScrollRect::OnDrag(event); }
  void DoBaseOnEndDrag(const PointerEventData& event) { ScrollRect::OnEndDrag(event); }

 protected:
  enum class End { Head, Tail };
  // Of something at an end of the list, seen from the middle.
  enum class Edge { Near, Far };
  static constexpr int kStepsPerCheck = 10;

  // Follows the content and parks the cells given back. A move of the content after the pass, or a cell
  // given back, asks for the next one.
  void LateUpdate() override;
  virtual void OnLateUpdate();
  virtual void OnInit();
  virtual void OnCheckInit();
  virtual void OnBeforeLayout() {}
  virtual void OnLayout() {}
  virtual void OnAfterLayout() {}
  // Shows what the last scroll showed, as far as the new size allows.
  virtual void OnViewportResized() { RefreshAt(restingPosition()); }
  virtual void OnCalculateItemPos();
  virtual void OnCalculateItemPosByHorizontal();
  virtual void OnCalculateItemPosByVertical();
  virtual void UpdateContentSize();
  virtual void OnRefresh();
  virtual void OnInsertData(int index, ScrollViewItemData::Ptr entry);
  virtual void OnDeleteData(int index);
  // These raise the three touch events.
  virtual void TouchScrollBegin(Vec2 press, const PointerEventData& event);
  virtual void TouchScroll(Vec2 previous, Vec2 current, const PointerEventData& event);
  virtual void TouchScrollEnd(Vec2 previous, Vec2 current, const PointerEventData& event);

  // After a move of less than a viewport: drops the cells that left at one end and adds those due at the
  // other.
  virtual void FollowScroll(MoveDirection direction);
  virtual void CheckFirstItemIsNeedRecycle() { RecycleBeyond(End::Head, kStepsPerCheck); }
  virtual void CheckLastItemIsNeedRecycle() { RecycleBeyond(End::Tail, kStepsPerCheck); }
  virtual bool CheckFirstItemIsNeedUpdate() { return FillUpTo(End::Head); }
  virtual bool CheckLastItemIsNeedUpdate() { return FillUpTo(End::Tail); }
  void RecycleBeyond(End end, int maxSteps);
  // A short list can be pulled wholly out of view, which leaves no cell for the chain to grow from. Answers
  // whether it had none and has some now.
  bool RefillIfEmpty();
  // Calls `step` until it answers false; after `maxSteps` it gives up with an error. Answers whether any did.
  static bool RepeatCheck(End end, std::string_view check, int maxSteps, const std::function<bool()>& step);

  // With both axes switched on, the list counts as horizontal.
  RectAxis axis() const { return horizontal ? kHorizontal : kVertical; }
  // In the frame of a cell's GetViewportBounds.
  Rect viewportBounds() const;
  Vec2 GetSize(const ScrollViewItemData& entry);
  // Of the entry at its preset position, in the same frame.
  Rect ViewportBoundsOf(const ScrollViewItemData& entry);
  // Touching counts.
  bool CrossesViewport(const Rect& bounds) const;
  // How far that edge lies beyond that end of the viewport.
  float DistanceBeyond(const Rect& bounds, End end, Edge edge) const;
  Vec2 paddingCorner() const { return Vec2(m_padding.left, -m_padding.top); }

  // Takes, activates and binds a cell, puts it at that end of the chain and at its entry's place. May be
  // null.
  ScrollViewItem* ShowEntry(int index, End end);
  ScrollViewItem* TakeCell(const ScrollViewItemData& entry, End end);
  void BindCell(ScrollViewItem* cell, const ScrollViewItemData& entry);
  void ReadyRecycleItem(ScrollViewItem* cell);
  // One spacing from `neighbour`, on the side of that end.
  void PlaceBeside(ScrollViewItem* cell, const ScrollViewItem* neighbour, End side) const;
  static void Link(ScrollViewItem* before, ScrollViewItem* after);
  static void Unlink(ScrollViewItem* cell);
  virtual std::vector<Ref<ScrollViewItem>> VisibleCells() const;

  void DoContentScroll(Vec2 target, float time, Action onFinish);
  float dragSeconds() const { return static_cast<float>(m_dragEndTime - m_dragStartTime); }
  void WarnIfDebug(std::string_view message) const;

  std::vector<ScrollViewItemData::Ptr> m_dataList;
  bool m_isTweening = false;

 private:
  // The cells for the entries in view, as laid out.
  void ShowLaidOut();
  void AskIfMovedSincePass() const;
  bool FillUpTo(End end);
  void LayOutInLine(RectAxis direction);
  Vec2 CalculateContentTargetPosByItem(const ScrollViewItemData& entry);
  ScrollRect* enclosingScrollRect() const;
  void DecideDrag(const PointerEventData& event);
  void ScrollByDrag(const PointerEventData& event);

  CellPool m_pool;
  Ref<ScrollViewItem> m_firstItem;
  Ref<ScrollViewItem> m_lastItem;
  RectOffset m_padding;
  Vec2 m_space{0};
  bool m_isInit = false;
  // The viewport's size at the last Refresh; unset while entries wait for the next one.
  std::optional<Vec2> m_refreshedSize;
  Vec2 m_contentPreAnchoredPosition{0};
  bool m_inPass = false;  // Within LateUpdate, which looks at the moves made in it once it is done.

  bool m_isCanDrag = true;
  Vec2 m_dragThreshold{0};
  bool m_isDrag = false;
  bool m_isTriggerScroll = false;
  bool m_isTriggerParentScroll = false;
  double m_dragStartTime = 0;
  double m_dragEndTime = 0;
  Vec2 m_preTouchPos{0};
  Tween m_seq;
};

}  // namespace hueloom
