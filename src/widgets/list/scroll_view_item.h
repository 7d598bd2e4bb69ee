#pragma once

#include <any>
#include <functional>

#include "engine/ui/ui_component.h"

namespace hueloom {

enum class ItemStatus {
  Standby,      // Parked in the pool.
  WaitRecycle,  // Out of view since this frame; parked at its end, unless it is taken again first.
  Using,
};

// Base of a list's cells, on the root of a cell template. The list owns the cell and shows one entry after
// another in it: OnCreate and OnInit run once, while the object is still inactive; OnActivate and
// OnRefreshData for each entry; OnRecycle when it is parked.
class ScrollViewItem : public UiComponent {
 public:
  // These two are for the cell's owner; the list leaves them alone.
  std::function<void(ScrollViewItem*)> clickHandler;
  int suffix = 0;

  // The neighbours among the visible cells.
  ScrollViewItem* preItem() const { return m_preItem; }
  ScrollViewItem* nextItem() const { return m_nextItem; }
  ItemStatus status() const { return m_status; }
  bool isUsing() const { return m_status == ItemStatus::Using; }
  bool isStandby() const { return m_status == ItemStatus::Standby; }
  bool isWaitRecycle() const { return m_status == ItemStatus::WaitRecycle; }
  // The page in view, in a PageView.
  bool isMain() const { return m_isMain; }
  virtual void SetIsMain(bool isMain) { m_isMain = isMain; }
  // From creation, or from leaving the view, until the next entry is bound.
  bool isDirty() const { return m_isDirty; }
  void MarkDirty() { m_isDirty = true; }

  int dataIndex() const { return m_index; }
  void SetDataIndex(int index) { m_index = index; }
  const std::any& myData() const { return m_data; }
  // The template's name. The object is called itemName plus the index while it shows an entry.
  const std::string& originName() const { return m_originName; }
  const std::string& itemName() const { return m_name; }
  const std::string& objName() const { return name(); }
  void SetObjName(std::string name) { sceneObject()->SetName(std::move(name)); }

  void Create(std::string originName);
  void Init();
  // Draws the same entry again.
  void Refresh();
  void RefreshData(int index, const std::any& data);
  void ClearData();
  // Destroys the cell.
  void Release();
  void Activate() { OnActivate(); }
  void Recycle() { OnRecycle(); }
  // What ScrollView::FindItem asks.
  virtual bool IsMatch(const std::any& /*para*/) const { return false; }

  void SetSize(Vec2 size) { rectTransform()->SetSize(size); }
  void SetWidth(float width) { rectTransform()->SetSizeWithCurrentAnchors(kHorizontal, width); }
  void SetHeight(float height) { rectTransform()->SetSizeWithCurrentAnchors(kVertical, height); }

  // Puts the point at `pivot`, in fractions of the cell from its bottom left corner, at `pos`.
  void SetAnchoredPositionByPivotPos(Vec2 pos, Vec2 pivot);
  void SetAnchoredPositionByLeftBottomPos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0, 0}); }
  void SetAnchoredPositionByLeftMiddlePos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0, 0.5f}); }
  void SetAnchoredPositionByLeftTopPos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0, 1}); }
  void SetAnchoredPositionByTopMiddlePos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0.5f, 1}); }
  void SetAnchoredPositionByRightTopPos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {1, 1}); }
  void SetAnchoredPositionByRightMiddlePos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {1, 0.5f}); }
  void SetAnchoredPositionByRightBottomPos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {1, 0}); }
  void SetAnchoredPositionByBottomMiddlePos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0.5f, 0}); }
  void SetAnchoredPositionByCenterPos(Vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0.5f, 0.5f}); }

  // From the top left corner of the content, and of the viewport; y is negative below it.
  Rect GetBounds() const;
  Rect GetViewportBounds() const;

 protected:
  virtual void OnCreate() {}
  virtual void OnInit() { m_name = m_originName; }
  virtual void OnBeforeRefresh() {}
  virtual void OnRefresh() {}
  virtual void OnAfterRefresh() {}
  virtual void OnBeforeRefreshData(int /*index*/, const std::any& /*data*/) {}
  virtual void OnRefreshData(int /*index*/, const std::any& /*data*/) {}
  virtual void OnAfterRefreshData(int /*index*/, const std::any& /*data*/) { m_isDirty = false; }
  virtual void OnClearData() {}
  virtual void OnRelease() {}
  virtual void OnActivate() {}
  virtual void OnRecycle() {}

 private:
  friend class CellPool;
  friend class ScrollView;

  Ref<ScrollViewItem> m_preItem;
  Ref<ScrollViewItem> m_nextItem;
  bool m_isMain = false;
  bool m_isDirty = true;
  bool m_hasEntrySize = false;
  ItemStatus m_status = ItemStatus::Standby;
  int m_index = 0;
  std::string m_originName;
  std::string m_name;
  std::any m_data;
  bool m_isInit = false;
};

}  // namespace hueloom
