#pragma once

#include <string_view>

#include "engine/ui/scroll_rect.h"
#include "widgets/loop_list/reuse_loop_item_data.h"

namespace hueloom {

class ReuseLoopListItem;

// A light recycling list over a plain scroll rect, for entries of different lengths and templates. Its owner
// calls Initialization, appends the entries and refreshes; from then on the cells follow the scrolling. The
// content has its pivot on the edge where the list starts. Faults are logged and end the refresh.
class ReuseLoopList : public Component {
 public:
  enum class RefreshMode {
    Max,  // Binds every cell again.
    Min,  // Keeps those that stay in view.
  };

  // Cells are made under `spawnTrans`. `offest` is the viewport's length, or negative for the canvas's
  // height. The list only ever listens to the scroll rect of the first call.
  void Initialization(ScrollRect* scrollrect, Transform* spawnTrans, bool isHorizontal, float offest);

  // These show at the next refresh.
  void AppendData(ReuseLoopItemData::Ptr data);
  void AppendSpace(float value);
  // Replaces the entries and refreshes.
  void SetData(std::shared_ptr<ReuseLoopData> data);
  // The first forgets the entries, the second returns the cells.
  void ClearData();
  void Clear();

  // Answers whether an entry got a cell.
  bool Refresh(RefreshMode mode);
  void ReloadShowedItems();
  ReuseLoopListItem* FindItemByName(std::string_view str) const;

  // The content's length along the list.
  float ContentHeight() const { return m_contentHeight; }
  float GetCurrentHeight() const { return m_contentHeight; }
  const std::vector<Ref<ReuseLoopListItem>>& showItems() const { return m_showItems; }
  // Null until something is appended or set.
  const std::shared_ptr<ReuseLoopData>& data() const { return m_data; }
  const std::shared_ptr<ReuseLoopData>& GetCurrentData() const { return m_data; }

 protected:
  virtual void OnBeforeRefresh(RefreshMode /*mode*/) {}
  virtual void OnAfterRefresh(RefreshMode /*mode*/) {}
  // Scrolling brought cells into view.
  virtual void OnReuseItem() {}

  // The first and last entry in view.
  int m_startIndex = 0;
  int m_endIndex = 0;

 private:
  void OnScrolled();
  void ResizeContent();
  void ReturnHiddenCells(Vec2 content);
  void MoveWindow(Vec2 content);
  bool ShowEntry(const ReuseLoopItemData::Ptr& entry, RefreshMode mode);

  Ref<ScrollRect> m_scrollRect;
  Ref<Transform> m_spawnTrans;
  float m_offset = 0;
  bool m_isHorizontal = false;
  bool m_haveInit = false;
  float m_contentHeight = 0;
  std::vector<Ref<ReuseLoopListItem>> m_showItems;
  std::shared_ptr<ReuseLoopData> m_data;
};

// On the root of a cell template, which is anchored and pivoted on the edge where the list starts.
class ReuseLoopListItem : public SpecialObjectItem {
 public:
  using RefreshMode = ReuseLoopList::RefreshMode;

  // Null while the cell is in the pool.
  ReuseLoopItemData::Ptr m_data;

  // Places the cell at the entry and draws it.
  void SetData(ReuseLoopList* parent, ReuseLoopItemData::Ptr data, RefreshMode mode);
  void CallRefresh() { OnRefresh(RefreshMode::Max); }

  void OnPop() override;
  void OnPushBack() override;
  // For a cell's own controls, by name.
  virtual SceneObject* FindObjectByStr(std::string_view /*str*/) const { return nullptr; }
  virtual bool IsItemCtrlStr(std::string_view /*str*/) const { return false; }

 protected:
  // Once, before its first entry.
  virtual void OnInit() = 0;
  virtual void OnRefresh(RefreshMode mode) = 0;

  Ref<ReuseLoopList> m_parentRLL;
  Ref<RectTransform> m_rect;

 private:
  void ReuseItemRefresh(RefreshMode mode);

  bool m_init = false;
};

}  // namespace hueloom
