#include "widgets/list/scroll_view_item.h"

namespace hueloom {

void ScrollViewItem::Create(std::string originName) {
  m_originName = std::move(originName);
  const Vec2 size = rectTransform()->size();
  rectTransform()->SetAnchors({0, 1}, {0, 1});
  SetSize(size);
  m_isDirty = true;
  OnCreate();
}

void ScrollViewItem::Init() {
  if (m_isInit) return;
  OnInit();
  m_isInit = true;
}

void ScrollViewItem::Refresh() {
  OnBeforeRefresh();
  OnRefresh();
  OnAfterRefresh();
}

void ScrollViewItem::RefreshData(int index, const std::any& data) {
  OnBeforeRefreshData(index, data);
  m_data = data;
  m_index = index;
  SetObjName(m_name + std::to_string(index));
  OnRefreshData(index, data);
  OnAfterRefreshData(index, data);
}

void ScrollViewItem::ClearData() {
  OnClearData();
  m_data.reset();
}

void ScrollViewItem::Release() {
  OnRelease();
  // Outside the inactive pool it would otherwise be enabled for what is left of the frame.
  sceneObject()->SetActive(false);
  sceneObject()->SetParent(nullptr);
  Destroy(sceneObject());
}

void ScrollViewItem::SetAnchoredPositionByPivotPos(Vec2 pos, Vec2 pivot) {
  RectTransform* const rect = rectTransform();
  rect->SetAnchoredPosition(pos + rect->size() * (rect->pivot() - pivot));
}

Rect ScrollViewItem::GetBounds() const {
  const RectTransform* rect = rectTransform();
  const Vec2 corner = rect->anchoredPosition() + rect->rect().min();
  return Rect::FromMinMax(corner, corner + rect->size());
}

Rect ScrollViewItem::GetViewportBounds() const {
  const Rect bounds = GetBounds();
  const Vec2 shift = RectTransform::Of(sceneObject()->parent())->anchoredPosition();
  return Rect::FromMinMax(bounds.min() + shift, bounds.max() + shift);
}

}  // namespace hueloom
