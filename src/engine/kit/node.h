#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/kit/theme.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"

namespace hueloom::kit {

using Anchor = TextAnchor;

class Node;
using Nodes = std::vector<Node>;

// An object of a template while the template is being built; kit.h makes them and shows how they are used.
// Every modifier answers the node, so they chain. A node must end up in exactly one parent.
class Node {
 public:
  // A new, empty rectangle.
  explicit Node(std::string name);
  // An object that already has its place in a tree. It fills its parent unless it is given a size.
  explicit Node(SceneObject* object);

  // Adds children: in line to a row, column, card, sheet or scroll area, on top of each other to anything
  // else.
  Node& Add(Nodes children);

  // Size. Without one, a text, row or column is as large as its content and anything else fills the room it
  // is given; a column also stretches its children to its own width.
  Node& Width(float width) { return SetSizing(kHorizontal, Sizing::Fixed, width); }
  Node& Height(float height) { return SetSizing(kVertical, Sizing::Fixed, height); }
  Node& Size(float width, float height) { return Width(width).Height(height); }
  Node& Size(float side) { return Size(side, side); }
  Node& FillWidth() { return SetSizing(kHorizontal, Sizing::Fill, 1); }
  Node& FillHeight() { return SetSizing(kVertical, Sizing::Fill, 1); }
  Node& Fill() { return FillWidth().FillHeight(); }
  // In a row or column: shares what the others leave of its length.
  Node& Grow(float weight = 1);
  // Only as wide as its content, even in a column.
  Node& Hug() { return SetSizing(kHorizontal, Sizing::Content, 0); }
  Node& MinWidth(float width);
  // The height follows the width.
  Node& Aspect(float widthOverHeight);

  // Place, by default the parent's centre. The offset goes inwards from an edge, and right or up from a
  // centre. In a row or column this takes the node out of line, to float over it.
  Node& At(Anchor anchor, float x = 0, float y = 0);
  // Margins of a node that fills a stack.
  Node& Inset(int all) { return Inset(all, all, all, all); }
  Node& Inset(int left, int top, int right, int bottom);

  // The inside of a row, column, grid, card, sheet or scroll area.
  Node& Gap(float gap);
  Node& Pad(int all) { return Pad(all, all); }
  Node& Pad(int horizontal, int vertical) { return Pad(horizontal, vertical, horizontal, vertical); }
  Node& Pad(int left, int top, int right, int bottom);
  // Of those children, or of a text in its rectangle.
  Node& Align(Anchor anchor);

  // Look.
  Node& Background(Color color, float radius = 0);
  Node& Radius(float radius);
  Node& Shadow(const BoxShadow& shadow = theme::kSoftShadow);
  Node& Outline(Color color, float width, float radius);
  // The colour of the node's own graphic.
  Node& Tint(Color color);
  Node& Alpha(float alpha);
  Node& Clip(float radius = 0);
  // These reach a text on the node or the first one inside it, such as a button's.
  Node& FontSize(float size);
  Node& TextColor(Color color);
  // Never wraps: shrinks when too long, then ends in an ellipsis.
  Node& OneLine();

  // Behaviour.
  Node& Name(std::string name);
  Node& Hidden();
  // Gives the node a Button, and all of its rectangle as the touch area.
  Node& Clickable();
  // Takes the touches on its rectangle, or lets all those on it and its children through.
  Node& Blocking();
  Node& Untouchable();
  // A nested canvas, drawn `order` above the rest of its window.
  Node& Layer(int order);

  // Names the node and stores its T: the object, its RectTransform or a component. A component that the node
  // lacks is taken from the first object inside it that has one (which then gets the name), or else added.
  template <class T>
  Node& As(std::string name, Ref<T>& field) {
    field = Require<T>();
    if constexpr (std::derived_from<T, Component>) {
      field->sceneObject()->SetName(std::move(name));
      return *this;
    } else {
      return Name(std::move(name));
    }
  }
  // The same without naming, for a second field on one node; and for a list of like nodes.
  template <class T>
  Node& As(Ref<T>& field) {
    field = Require<T>();
    return *this;
  }
  template <class T>
  Node& Into(std::vector<Ref<T>>& list) {
    return As(list.emplace_back());
  }

  // Sets up the node's own T, adding it if need be: .With<Text>([](Text& text) { text.SetLineSpacing(1.2f);
  // })
  template <class T>
  Node& With(const std::function<void(T&)>& setUp = {}) {
    T* const component = m_object->GetOrAddComponent<T>();
    if (setUp) setUp(*component);
    return *this;
  }

  bool isFloating() const { return m_anchor.has_value(); }
  SceneObject* object() const { return m_object; }
  RectTransform* rect() const { return RectTransform::Of(m_object); }
  // From here on children, gaps and padding go to this descendant, and As looks there.
  Node& SetContent(const Node& content);

 private:
  enum class Sizing { Auto, Fixed, Fill, Content };

  template <class T>
  T* Require() const {
    if constexpr (std::same_as<T, SceneObject>) {
      return m_object;
    } else if constexpr (std::same_as<T, CanvasGroup> || std::same_as<T, LayoutElement>) {
      return m_object->GetOrAddComponent<T>();
    } else {
      T* found = m_object->GetComponent<T>();
      if (!found) found = m_content->GetComponentInChildren<T>(true);
      if constexpr (std::default_initializable<T>) {
        if (!found) return m_object->AddComponent<T>();
      }
      return found;
    }
  }

  Node& SetSizing(RectAxis axis, Sizing sizing, float amount);
  Node& Place();
  void PlaceInLine(RectAxis axis, RectAxis direction);
  void PlaceByAnchors(RectAxis axis);
  bool HasContentSize() const;
  LayoutGroup& group() const;

  Ref<SceneObject> m_object;
  Ref<SceneObject> m_content;
  Sizing m_sizing[2] = {Sizing::Auto, Sizing::Auto};
  Vec2 m_amount{0};
  float m_grow = 0;
  std::optional<Anchor> m_anchor;
  Vec2 m_offset{0};
  RectOffset m_inset;
  bool m_hidden = false;
  bool m_placed = false;
};

}  // namespace hueloom::kit
