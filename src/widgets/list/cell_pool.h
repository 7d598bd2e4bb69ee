#pragma once

#include <deque>

#include "widgets/list/scroll_view_item.h"
#include "widgets/list/template_shape.h"

namespace hueloom {

// A list's cell templates, and the cells that it is not showing. A cell that is given back stays where it is
// until ParkWaiting, so one that is taken again within the frame is neither moved nor told.
class CellPool {
 public:
  void AddTemplate(std::string name, Template::Recipe recipe);
  bool hasTemplates() const { return !m_templates.empty(); }

  // The size of a new cell, or (0, 0) for an unknown name. A template that fills its parent follows
  // `viewport`.
  Vec2 SizeOf(const std::string& name, Vec2 viewport);
  // Resizes a cell along the axes on which its template fills its parent.
  void FitToViewport(ScrollViewItem* cell, Vec2 viewport);

  // Null, with an error logged, without a template of that name that makes a cell.
  ScrollViewItem* Take(const std::string& name, SceneObject* parkingPlace);
  void GiveBack(ScrollViewItem* cell);
  // Answers the cells that it parked.
  std::vector<Ref<ScrollViewItem>> ParkWaiting(SceneObject* parkingPlace);
  void ReleaseAll();

  // Whether released cells wait for the end of the frame's pass.
  bool hasWaiting() const { return !m_waitRecycleItemList.empty(); }

 private:
  struct CellTemplate {
    std::string name;
    std::unique_ptr<Template> recipe;
    std::optional<TemplateShape> shape;
  };

  CellTemplate* Find(const std::string& name);
  TemplateShape ShapeOf(const std::string& name);

  std::deque<CellTemplate> m_templates;
  std::vector<Ref<ScrollViewItem>> m_waitRecycleItemList;
  std::vector<Ref<ScrollViewItem>> m_itemPoolList;
};

}  // namespace hueloom
