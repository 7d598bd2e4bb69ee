/*
 * Builds UI objects through chained modifiers that write to the components of a scene object.
 * Sizing, grow weight, anchor, offset and inset are recorded first and then applied by Place,
 * which does nothing until the node has its place in a tree, because the parent's LayoutGroup
 * decides how they are applied. Children and the group's settings go to m_content, looks and
 * behaviour to m_object; the two are one object until SetContent parts them.
 */
#include "engine/kit/node.h"

#include <stdexcept>

#include "engine/scene/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace hueloom::kit {
namespace {

// Turns a component that is not there into a logic_error that names the node, so a mistake in a
// template shows where it was made.
template <class T>
T& Expect(T* component, const SceneObject* object, const char* what) {
  if (!component) throw std::logic_error("The node '" + object->name() + "' has no " + what);
  return *component;
}

Text& TextIn(const SceneObject* object) {
  return Expect(object->GetComponentInChildren<Text>(true), object, "text");
}

}  // namespace

// Inactive until it has a parent, so that nothing wakes before its template is complete.
Node::Node(std::string name)
    : m_object(SceneObject::Create(std::move(name), nullptr, false)), m_content(m_object) {
  m_object->SetLayer(Layers::kUi);
  RectTransform::Of(m_object);
}

// The object is in its tree already, so m_placed starts true and each later size or place takes
// effect at once.
Node::Node(SceneObject* object) : m_object(object), m_content(object), m_placed(true) {
  Place();
}

// The children are copies that share their scene objects with the caller's nodes, and m_placed is
// set in the copies only. A Width or At called later on the caller's own Node is recorded but not
// applied, so size a node before adding it.
Node& Node::Add(Nodes children) {
  for (Node& child : children) {
    child.m_object->SetParent(m_content);
    child.m_placed = true;
    child.Place();
    if (child.m_object->layer() != m_content->layer())
      child.m_object->SetLayerRecursively(m_content->layer());
    // Comes last, so that components wake in a child that already has its parent and layout.
    child.m_object->SetActive(!child.m_hidden);
  }
  return *this;
}

Node& Node::SetContent(const Node& content) {
  m_content = content.m_content;
  return *this;
}

Node& Node::SetSizing(RectAxis axis, Sizing sizing, float amount) {
  m_sizing[axis] = sizing;
  m_amount[axis] = amount;
  return Place();
}

Node& Node::Grow(float weight) {
  m_grow = weight;
  return Place();
}

Node& Node::MinWidth(float width) {
  m_object->GetOrAddComponent<LayoutElement>()->SetMinWidth(width);
  return *this;
}

Node& Node::Aspect(float widthOverHeight) {
  m_object->GetOrAddComponent<LayoutElement>()->SetAspectRatio(widthOverHeight);
  // Content keeps the height from being stretched or filled, which Auto would do to a node without
  // content of its own.
  return SetSizing(kVertical, Sizing::Content, 0);
}

Node& Node::At(Anchor anchor, float x, float y) {
  m_anchor = anchor;
  m_offset = {x, y};
  return Place();
}

Node& Node::Inset(int left, int top, int right, int bottom) {
  // RectOffset takes left, right, top, bottom, which is not the order of the parameters.
  m_inset = {left, right, top, bottom};
  return Place();
}

bool Node::HasContentSize() const {
  return m_object->GetComponent<ILayoutContent>() != nullptr;
}

Node& Node::Place() {
  if (!m_placed) return *this;
  const auto* line = m_object->parent() ? m_object->parent()->GetComponent<LayoutGroup>() : nullptr;
  // A floating node stays a child of the group but must be left out of its line, or the group
  // would move it again.
  if (line && m_anchor) m_object->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);

  const auto* linear = dynamic_cast<const LinearLayoutGroup*>(line);
  for (const RectAxis axis : {kHorizontal, kVertical}) {
    // A child of a group that is not linear, such as a grid, takes neither branch: its own sizing
    // is not applied.
    if (!line || m_anchor) {
      PlaceByAnchors(axis);
    } else if (linear) {
      PlaceInLine(axis, linear->direction());
    }
  }
  return *this;
}

// Turns the sizing on one axis into a flexible weight, a preferred length or a plain rectangle
// size. In a column, an Auto text gets weight 1 across and 0 along, so it is stretched in width
// and keeps its content's height. Grow counts only along the line, where it wins over a fixed
// size.
void Node::PlaceInLine(RectAxis axis, RectAxis direction) {
  const Sizing sizing = m_sizing[axis];
  const bool stretched =
      sizing == Sizing::Auto && (!HasContentSize() || (axis == kHorizontal && direction == kVertical));
  const bool grows = axis == direction && m_grow > 0;
  const float weight = grows ? m_grow : (sizing == Sizing::Fill || stretched);
  const bool fixed = sizing == Sizing::Fixed && !grows;

  // A node of fixed size and no content needs no element, which leaves code free to resize it.
  if (fixed) rect()->SetSizeWithCurrentAnchors(axis, m_amount[axis]);
  if (weight > 0 || (fixed && HasContentSize())) m_object->GetOrAddComponent<LayoutElement>();
  // An element that exists is written even when the weight is 0, so that a repeated Place clears
  // what an earlier one set.
  if (auto* element = m_object->GetComponent<LayoutElement>()) {
    element->SetFlexible(axis, weight);
    element->SetPreferred(axis, fixed && HasContentSize() ? m_amount[axis] : -1);
  }
}

void Node::PlaceByAnchors(RectAxis axis) {
  Sizing sizing = m_sizing[axis];
  if (sizing == Sizing::Auto) sizing = HasContentSize() ? Sizing::Content : Sizing::Fill;
  if (sizing == Sizing::Content) m_object->GetOrAddComponent<ContentSizeFitter>();
  // A fitter added for one axis serves both, so it is also told when this axis must not fit.
  if (auto* fitter = m_object->GetComponent<ContentSizeFitter>())
    fitter->SetFit(axis, sizing == Sizing::Content);

  const bool fills = sizing == Sizing::Fill;
  const float share = AlignmentOf(m_anchor.value_or(Anchor::MiddleCenter))[axis];
  // The alignment's share counts down from the top while anchors count up from the bottom, so the
  // vertical one is flipped.
  const float anchor = axis == kHorizontal ? share : 1 - share;
  RectTransform& own = *rect();
  // Replaces one coordinate in a copy, so the pass for one axis leaves the other's values alone.
  const auto along = [axis](Vec2 value, float replacement) {
    value[axis] = replacement;
    return value;
  };
  own.SetAnchors(along(own.anchorMin(), fills ? 0 : anchor), along(own.anchorMax(), fills ? 1 : anchor));
  own.SetPivot(along(own.pivot(), fills ? 0.5f : anchor));
  own.SetSizeDelta(along(own.sizeDelta(), fills ? -m_inset.Total(axis) : m_amount[axis]));

  // Inset(10, 0, 30, 0) makes the node 40 narrower than its parent and shifts its centre by (10 -
  // 30) / 2 = -10, which leaves 10 free on the left and 30 on the right.
  const Vec2 insetShift = Vec2(m_inset.left - m_inset.right, m_inset.bottom - m_inset.top) / 2.0f;
  // At an anchor of 1, the right or top edge, the offset is negated to point inwards: 20 becomes
  // -20.
  own.SetAnchoredPosition(axis, fills ? insetShift[axis] : (anchor == 1 ? -m_offset[axis] : m_offset[axis]));
}

LayoutGroup& Node::group() const {
  return Expect(m_content->GetComponent<LayoutGroup>(), m_object, "row, column or grid");
}

Node& Node::Gap(float gap) {
  group().SetSpacing(gap);
  return *this;
}

Node& Node::Pad(int left, int top, int right, int bottom) {
  group().SetPadding({left, right, top, bottom});
  return *this;
}

Node& Node::Align(Anchor anchor) {
  if (auto* text = m_object->GetComponent<Text>()) {
    text->SetAlignment(anchor);
  } else {
    group().SetChildAlignment(anchor);
  }
  return *this;
}

Node& Node::Background(Color color, float radius) {
  // An invisible touch area gives way to the real thing.
  auto* graphic = m_object->GetComponent<Graphic>();
  // The exact type is compared, since a graphic of a derived class must stay.
  if (graphic && typeid(*graphic) == typeid(Graphic)) DestroyImmediate(graphic);
  m_object->GetOrAddComponent<Image>()->SetColor(color);
  return Radius(radius);
}

Node& Node::Radius(float radius) {
  if (auto* picture = m_object->GetComponent<RawImage>()) {
    picture->SetCornerRadius(radius);
  } else {
    Expect(m_object->GetComponent<Image>(), m_object, "background").SetCornerRadius(radius);
  }
  return *this;
}

Node& Node::Shadow(const BoxShadow& shadow) {
  Expect(m_object->GetComponent<Image>(), m_object, "background").SetShadow(shadow);
  return *this;
}

Node& Node::Outline(Color color, float width, float radius) {
  Node outline("outline");
  // At takes the outline out of line, so that a row or column does not lay it out among its
  // children.
  outline.Background(color, radius).At(Anchor::MiddleCenter).With<Image>([width](Image& image) {
    image.SetStroke(width);
    image.SetRaycastTarget(false);
  });
  // The copy's content is reset to the node itself, so the outline goes around the node and not
  // into the descendant chosen by SetContent; this node's own content is unchanged.
  Node outside = *this;
  outside.m_content = m_object;
  outside.Add({outline});
  return *this;
}

Node& Node::Tint(Color color) {
  Expect(m_object->GetComponent<Graphic>(), m_object, "graphic").SetColor(color);
  return *this;
}

Node& Node::Alpha(float alpha) {
  m_object->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
  return *this;
}

Node& Node::Clip(float radius) {
  m_object->GetOrAddComponent<RectMask2D>()->SetCornerRadius(radius);
  const bool hasSurface = m_object->GetComponent<Image>() || m_object->GetComponent<RawImage>();
  // Radius throws on a node without a picture, so it is called only where there is one to round.
  return hasSurface && radius > 0 ? Radius(radius) : *this;
}

Node& Node::FontSize(float size) {
  TextIn(m_object).SetFontSize(size);
  return *this;
}

Node& Node::TextColor(Color color) {
  TextIn(m_object).SetColor(color);
  return *this;
}

Node& Node::OneLine() {
  Text& text = TextIn(m_object);
  text.SetWrap(false);
  text.SetMinFontSize(theme::kCaptionSize);
  text.SetTruncate(true);
  return *this;
}

Node& Node::Name(std::string name) {
  m_object->SetName(std::move(name));
  return *this;
}

Node& Node::Hidden() {
  // Remembered besides the inactive state, because Add would otherwise activate the node.
  m_hidden = true;
  m_object->SetActive(false);
  return *this;
}

Node& Node::Clickable() {
  m_object->GetOrAddComponent<Button>();
  return Blocking();
}

Node& Node::Blocking() {
  m_object->GetOrAddComponent<Graphic>()->SetRaycastTarget(true);
  return *this;
}

Node& Node::Untouchable() {
  m_object->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  return *this;
}

Node& Node::Layer(int order) {
  Canvas* const canvas = m_object->GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
  return *this;
}

}  // namespace hueloom::kit
