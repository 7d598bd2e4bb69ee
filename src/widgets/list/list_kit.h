#pragma once

#include "engine/kit/kit.h"
#include "widgets/list/scroll_view.h"

// Recycling lists for templates:
//
//   void BuildRow(SceneObject* root) {
//     auto& row = *root->AddComponent<AwardRow>();  // A ScrollViewItem.
//     Root(root).Height(200).Add({...});            // As wide as the list, as it is given no width.
//   }
//   ...
//   List<ScrollView>(kVertical, {{"Row", &BuildRow}}).Grow().As("list", view.list)
namespace hueloom::kit {

struct Cell {
  std::string name;
  Template::Recipe recipe;
};

// Gives the node's list its clipped viewport, content, pool and templates.
Node SetUpList(Node node, RectAxis axis, std::vector<Cell> cells);

// T is ScrollView, GalleryScrollView, PageView or a class derived from one.
template <class T>
Node List(RectAxis axis, std::vector<Cell> cells) {
  return SetUpList(Node("list").With<T>(), axis, std::move(cells));
}

}  // namespace hueloom::kit
