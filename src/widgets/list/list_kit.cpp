/*
 * Builds the object tree a list scrolls in, with the content inside a clipping viewport and the
 * pool beside them, and hands over its templates.
 */
#include "widgets/list/list_kit.h"

#include "widgets/list/page_view.h"

namespace hueloom::kit {

Node SetUpList(Node node, RectAxis axis, std::vector<Cell> cells) {
  ScrollView& list = *node.object()->GetComponent<ScrollView>();
  list.horizontal = axis == kHorizontal;
  list.vertical = axis == kVertical;
  // PageView brings its pages to rest with a tween.
  list.inertia = !dynamic_cast<PageView*>(&list);
  for (Cell& cell : cells) list.AddTemplate(std::move(cell.name), std::move(cell.recipe));

  return node.Add({
      Stack({Stack().As("content", list.content)}).Blocking().Clip().As("viewport", list.viewport),
      Stack().Hidden().As("pool", list.rect_itemPool),
  });
}

}  // namespace hueloom::kit
