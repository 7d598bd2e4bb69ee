/*
 * Makes cells from named templates and keeps the unused ones for another turn. A cell given back
 * waits in m_waitRecycleItemList, and ParkWaiting later moves it under the parking place and into
 * m_itemPoolList. Take searches the two lists in that order and builds a new cell only when
 * neither has a match.
 */
#include "widgets/list/cell_pool.h"

#include <utility>

#include "engine/core/log.h"

namespace hueloom {

void CellPool::AddTemplate(std::string name, Template::Recipe recipe) {
  m_templates.push_back({std::move(name), std::make_unique<Template>("", std::move(recipe)), std::nullopt});
}

CellPool::CellTemplate* CellPool::Find(const std::string& name) {
  // The first match wins, so a later template added under the same name is not found.
  const auto found = std::ranges::find(m_templates, name, &CellTemplate::name);
  return found == m_templates.end() ? nullptr : &*found;
}

TemplateShape CellPool::ShapeOf(const std::string& name) {
  CellTemplate* const found = Find(name);
  if (!found) return {};
  // The shape is read from the recipe once, on first need, and kept for later size queries.
  if (!found->shape) found->shape = TemplateShape::Of(*found->recipe);
  return *found->shape;
}

Vec2 CellPool::SizeOf(const std::string& name, Vec2 viewport) {
  return ShapeOf(name).SizeIn(viewport);
}

void CellPool::FitToViewport(ScrollViewItem* cell, Vec2 viewport) {
  const Vec2 span = ShapeOf(cell->originName()).anchorSpan;
  const Vec2 size = SizeOf(cell->originName(), viewport);
  // An axis with no anchor span keeps the cell's own size.
  if (span.x != 0) cell->SetWidth(size.x);
  if (span.y != 0) cell->SetHeight(size.y);
}

ScrollViewItem* CellPool::Take(const std::string& name, SceneObject* parkingPlace) {
  // Waiting cells come first because they have not been moved or recycled yet, which saves parking
  // them.
  for (auto* spares : {&m_waitRecycleItemList, &m_itemPoolList}) {
    const auto found = std::ranges::find_if(
        *spares, [&](const ScrollViewItem* cell) { return cell && cell->originName() == name; });
    if (found == spares->end()) continue;
    ScrollViewItem* const cell = *found;
    spares->erase(found);
    return cell;
  }

  const CellTemplate* source = Find(name);
  SceneObject* const object = source ? source->recipe->Instantiate(parkingPlace) : nullptr;
  ScrollViewItem* const cell = object ? object->GetComponent<ScrollViewItem>() : nullptr;
  if (!cell) {
    // An object that lacks a ScrollViewItem is of no use as a cell, so it is destroyed here rather
    // than left under the parking place.
    DestroyImmediate(object);
    Log::Error("ScrollView has no template '{}' with a ScrollViewItem", name);
    return nullptr;
  }
  object->SetName(name);
  cell->Create(name);
  cell->Init();
  return cell;
}

void CellPool::GiveBack(ScrollViewItem* cell) {
  cell->m_status = ItemStatus::WaitRecycle;
  cell->MarkDirty();
  m_waitRecycleItemList.push_back(cell);
}

std::vector<Ref<ScrollViewItem>> CellPool::ParkWaiting(SceneObject* parkingPlace) {
  // Emptying the member first means that a cell given back during the loop joins the next pass
  // instead of changing the vector being walked.
  std::vector<Ref<ScrollViewItem>> parked = std::exchange(m_waitRecycleItemList, {});
  for (ScrollViewItem* cell : parked) {
    // Null entries are dropped from the pool but remain in the answer, so a caller has to expect
    // them.
    if (!cell) continue;
    cell->m_status = ItemStatus::Standby;
    cell->SetObjName(cell->originName());
    cell->sceneObject()->SetParent(parkingPlace);
    cell->Recycle();
    m_itemPoolList.push_back(cell);
  }
  return parked;
}

void CellPool::ReleaseAll() {
  for (auto* spares : {&m_itemPoolList, &m_waitRecycleItemList}) {
    // The list is emptied before its cells are released, so none can be taken again.
    for (ScrollViewItem* cell : std::exchange(*spares, {})) {
      if (cell) cell->Release();
    }
  }
}

}  // namespace hueloom
