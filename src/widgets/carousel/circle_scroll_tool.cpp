/*
 * Lays out a list of payloads as an endless row: each entry keeps a fixed place on a ring, and one
 * shared amount turns them all. Init measures the viewport and the template and has to come before
 * SetData, which rebuilds the entries but keeps the amount. SetAmount and SetIndexAtFirst end in
 * Refresh, which works out where each entry lies, takes a pooled cell for one in view and gives
 * back the cell of one that is not.
 */
#include "widgets/carousel/circle_scroll_tool.h"

#include <utility>

#include "widgets/list/template_shape.h"

namespace hueloom {

void CircleScrollToolAbstractItem::Init() {
  m_rect = RectTransform::Of(sceneObject());
  m_haveInt = true;
}

void CircleScrollToolAbstractItem::SetData(CircleScrollTool* parent, std::any data) {
  m_parent = parent;
  m_data = std::move(data);
}

void CircleScrollToolAbstractItem::OnPop() {
  if (!m_haveInt) Init();
  SpecialObjectItem::OnPop();
}

void CircleScrollToolItem::Refresh(const std::any& data) {
  // An empty payload clears the text; any_cast throws for one that holds something other than a
  // std::string.
  m_tex->SetText(data.has_value() ? std::any_cast<std::string>(data) : "");
}

void CircleScrollTool::Init() {
  m_rect = rectTransform();
  m_v2 = CircleScrollToolData::CornersAboutOrigin(m_rect->size());
  m_offsetH = m_v2[0].x;
  if (m_template) {
    m_templateSize = TemplateShape::Of(*m_template).SizeIn(m_rect->size());
  } else {
    Log::Error("CircleScrollTool has no template");
  }
  m_currentAmount = 0;
  SetData({}, 0);
}

void CircleScrollTool::SetData(const std::vector<std::any>& list, float interval) {
  if (!m_rect) return;
  for (CircleScrollToolData& entry : m_dataList) ReturnCell(entry);
  m_dataList.clear();

  const float count = list.size();
  // The floor of 1 keeps the divisions below valid for an empty list. Five cells of 100 with gaps
  // of 20 make a row of 600, where a cell is 1/6 of a turn and a gap 1/30.
  m_totalHorizontalValue = std::max((m_templateSize.x + interval) * count, 1.0f);
  m_oneItemValue = m_templateSize.x / m_totalHorizontalValue;
  m_intervalValue = interval / m_totalHorizontalValue;
  for (std::size_t i = 0; i < list.size(); ++i) {
    CircleScrollToolData& entry = m_dataList.emplace_back(list[i]);
    entry.m_recordValue = i / count;
    entry.SetSize(m_templateSize);
  }
  Refresh();
}

void CircleScrollTool::Refresh() {
  if (std::isnan(m_currentAmount)) return;
  for (CircleScrollToolData& entry : m_dataList) {
    // The place gives the cell's right edge, so at place 0 the cell lies just beyond the
    // viewport's left edge.
    const float rightEdge = m_offsetH + entry.PlaceAt(m_currentAmount, m_curve) * m_totalHorizontalValue;
    const Vec2 position(rightEdge - m_templateSize.x / 2, 0);
    if (!entry.IsInView(position, m_v2)) {
      ReturnCell(entry);
      continue;
    }
    if (!entry.m_item) TakeCell(entry);
    if (entry.m_item) entry.m_item->SetPosValue(position);
  }
}

void CircleScrollTool::TakeCell(CircleScrollToolData& entry) {
  ISpecialObjPoolItem* const item = SpecialObjPool::Instance()->GetItem(m_rect, m_template);
  entry.m_item = dynamic_cast<CircleScrollToolAbstractItem*>(item);
  // The entry stays without a cell, and the next Refresh that finds it in view tries again.
  if (!entry.m_item) {
    SpecialObjPool::Instance()->PushBack(item);
    return Log::Error("Class CircleScrollToolItem Miss!!");
  }
  entry.m_item->SetData(this, entry.m_data);
  entry.m_item->CallRefresh();
}

void CircleScrollTool::ReturnCell(CircleScrollToolData& entry) {
  SpecialObjPool::Instance()->PushBack(std::exchange(entry.m_item, nullptr).get());
}

void CircleScrollTool::SetAmount(float value) {
  m_currentAmount = value;
  Refresh();
}

void CircleScrollTool::SetIndexAtFirst(int index, bool needSpace) {
  if (!m_rect) return;
  if (index < 0 || index >= std::ssize(m_dataList)) index = 0;
  SetAmount(m_oneItemValue - (m_oneItemValue + m_intervalValue) * index + (needSpace ? m_intervalValue : 0));
}

}  // namespace hueloom
