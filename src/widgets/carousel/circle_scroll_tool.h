#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "widgets/carousel/circle_scroll_tool_data.h"
#include "widgets/pool/special_obj_pool.h"

namespace hueloom {

class CircleScrollTool;

// On the root of a ring's cell template, which is anchored to its parent's centre.
class CircleScrollToolAbstractItem : public SpecialObjectItem {
 public:
  void Init();
  void SetData(CircleScrollTool* parent, std::any data);
  void CallRefresh() { Refresh(m_data); }
  void SetPosValue(Vec2 position) { m_rect->SetAnchoredPosition(position); }

  void OnPop() override;
  virtual void Refresh(const std::any& data) = 0;

 protected:
  Ref<RectTransform> m_rect;
  Ref<CircleScrollTool> m_parent;
  std::any m_data;
  bool m_haveInt = false;
};

// Shows a std::string.
class CircleScrollToolItem : public CircleScrollToolAbstractItem {
 public:
  Ref<Text> m_tex;

  void Refresh(const std::any& data) override;
};

// An endless row of any number of entries, seen through this object's rectangle. Those in view have pooled
// cells. It takes no input: the owner calls Init and SetData, and then turns it.
class CircleScrollTool final : public UiComponent {
 public:
  Ref<RectTransform> m_rect;
  // From a place on the ring to one in the row, both from 0 to 1.
  Curve m_curve = Curve::Linear({{0, 0}, {1, 1}});
  Ref<const Template> m_template;

  void Init();
  // `interval` is the gap between cells.
  void SetData(const std::vector<std::any>& list, float interval);
  const std::vector<CircleScrollToolData>& GetData() const { return m_dataList; }
  void Refresh();

  // In turns; a growing amount moves the cells to the right.
  float CurrentAmount() const { return m_currentAmount; }
  void SetAmount(float value);
  // Puts the entry, or the first for an index out of range, at the left edge or one gap from it.
  void SetIndexAtFirst(int index, bool needSpace);

 private:
  void TakeCell(CircleScrollToolData& entry);
  static void ReturnCell(CircleScrollToolData& entry);

  CircleScrollToolData::Corners m_v2{};
  std::vector<CircleScrollToolData> m_dataList;
  Vec2 m_templateSize{0};
  float m_totalHorizontalValue = 1;
  float m_offsetH = 0;  // The viewport's left edge.
  float m_currentAmount = 0;
  // A cell and a gap, in turns.
  float m_oneItemValue = 0;
  float m_intervalValue = 0;
};

}  // namespace hueloom
