#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_component.h"
#include "widgets/carousel/circle_scroll_tool_data.h"

namespace hueloom {

// An endless row of a fixed set of cells, seen through this object's rectangle; those out of view are
// inactive. It takes no input: the owner calls Init, and then turns it.
class CircleScrollToolPro final : public UiComponent {
 public:
  Ref<RectTransform> m_rect;
  // A move to that index has ended. One that is cut short reports nothing.
  Event<int> m_scrollToItemAct;
  // From a place on the ring to one in the row, both from 0 to 1.
  Curve m_anchorPosCurve = Curve::Linear({{0, 0}, {1, 1}});
  // In ring order; all of the first one's size, and anchored to this object's centre.
  std::vector<Ref<RectTransform>> m_rectList;

  // `interval` is the gap between cells.
  void Init(float interval);
  // Each payload is the cell's Ref<RectTransform>.
  const std::vector<CircleScrollToolData>& GetData() const { return m_dataList; }
  const std::vector<CircleScrollToolData>& DataList() const { return m_dataList; }
  void Refresh();

  // In turns; a growing amount moves the cells to the right.
  float CurrentAmount() const { return m_currentAmount; }
  // Stops a move, and drops whole turns.
  void SetAmount(float value);
  // The amount that centres the cell; 0 for an index out of range.
  float GetMiddleAmountByIndex(int index) const;

  // Goes the shorter way round, unless the cells may only run left.
  void MoveToIndex(int index, bool immediately, bool runLeftOnly);
  void KillTweenerIfNeed() { m_tweener.Kill(); }
  // Where the last move ended.
  int CurrentIndex() const { return m_curIndex; }

 private:
  void TurnTo(float amount);
  void Arrive(int index);

  CircleScrollToolData::Corners viewV2{};
  float m_totalH = 0;  // The row's length.
  std::vector<CircleScrollToolData> m_dataList;
  Tween m_tweener;
  float m_currentAmount = 0;
  int m_curIndex = 0;
};

}  // namespace hueloom
