/*
 * Looks up active UI nodes by a slash-separated path, measures them, and taps one if a ray cast
 * shows that the tap would reach it. Screen rectangles from the engine count y upwards, so they
 * are flipped before they leave as window pixels or go to Tap. The driver's `tap` takes a point or
 * a path, and a path passes through the same lookup and checks as a test's call to TapNode.
 */
#include "support/ui_driver.h"

#include <boost/json/array.hpp>
#include <stdexcept>

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "support/driver.h"

namespace hueloom::test {
namespace {

// Depth first. A step that matches is cut off, and the rest is sought among all descendants, so
// "A/B" also finds A/x/B. `path` is this call's own copy: when nothing fits below one A, the
// siblings are still searched for the whole "A/B". An inactive object hides its whole subtree.
RectTransform* FindBelow(SceneObject* object, std::string_view path) {
  if (!object->activeInHierarchy()) return nullptr;
  // On the last step find returns npos and substr takes all that is left, so `step == path` marks
  // the end of the path.
  const std::string_view step = path.substr(0, path.find('/'));
  if (object->name() == step) {
    if (step == path) return dynamic_cast<RectTransform*>(object->transform());
    path.remove_prefix(step.size() + 1);
  }
  for (SceneObject* child : object->children()) {
    if (RectTransform* found = FindBelow(child, path)) return found;
  }
  return nullptr;
}

// Clips the node to the window and to each enabled mask on itself or an ancestor. A row scrolled
// half out of its list keeps the half that shows.
Rect VisibleScreenRect(const RectTransform* node) {
  Rect visible = node->screenRect().Intersection(Rect::FromMinMax(Vec2(0), Screen::size()));
  for (const SceneObject* object = node->sceneObject(); object; object = object->parent()) {
    const auto* mask = object->GetComponent<RectMask2D>();
    if (mask && mask->enabled()) visible = visible.Intersection(mask->rectTransform()->screenRect());
  }
  return visible;
}

void TapCommand(Arguments& arguments, Reply&) {
  if (!arguments.nextIsNumber()) return TapNode(arguments.Rest());
  const Vec2 point = arguments.Point();
  // clamp leaves a point within the window unchanged, so a difference means outside. The edges
  // themselves pass.
  if (point != glm::clamp(point, Vec2(0), Vec2(Screen::size()))) {
    throw std::runtime_error("the point is outside the window");
  }
  Tap(point);
}

void TreeCommand(Arguments&, Reply& reply) {
  boost::json::array nodes;
  for (const Canvas* canvas : Canvas::Roots()) {
    for (const RectTransform* node : canvas->GetComponentsInChildren<RectTransform>()) {
      const Rect rect = WindowRect(node);
      Reply entry{
          {"path", node->sceneObject()->path()},
          {"rect",
           {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)}}};
      if (const auto* label = node->GetComponent<Text>()) entry["text"] = label->text();
      nodes.push_back(std::move(entry));
    }
  }
  reply["nodes"] = std::move(nodes);
}

const DriverCommand kCommands[] = {{"tap", &TapCommand}, {"tree", &TreeCommand}};

}  // namespace

RectTransform* FindNode(std::string_view path) {
  for (const Canvas* canvas : Canvas::Roots()) {
    if (RectTransform* found = FindBelow(canvas->sceneObject(), path)) return found;
  }
  return nullptr;
}

std::string TextOf(std::string_view path) {
  const RectTransform* const node = FindNode(path);
  return node ? std::string(node->GetComponentInChildren<Text>()->text()) : "(not shown)";
}

Rect WindowRect(const RectTransform* node) {
  Rect rect = node->screenRect();
  // The new y is measured from the top to the node's upper edge: in a window 1000 high, y 100 and
  // height 50 give yMax 150 and so 850.
  rect.y = Screen::height() - rect.yMax();
  return rect;
}

void TapNode(const RectTransform* node) {
  // Pending layout changes have to be applied before the node is measured and hit.
  Canvas::ForceUpdateCanvases();
  SceneObject* const wanted = node->sceneObject();
  const Rect visible = VisibleScreenRect(node);
  if (visible.isEmpty()) throw std::runtime_error(wanted->path() + " is out of view");

  SceneObject* const hit = EventSystem::Raycast(visible.center()).sceneObject;
  if (!hit) throw std::runtime_error(wanted->path() + " takes no touches");
  // A button's label takes no hits itself, but a tap on it is a tap on the button.
  const SceneObject* handler = EventSystem::FindHandler<IPointerClickHandler>(wanted);
  // The hit may be the node, something inside it, or something that shares its click handler. The
  // null check matters: two nodes without a handler would otherwise compare equal and pass as one.
  if (!hit->IsWithin(wanted) &&
      (!handler || handler != EventSystem::FindHandler<IPointerClickHandler>(hit))) {
    throw std::runtime_error(wanted->path() + " is covered by " + hit->path());
  }
  Tap(FlipY(visible.center()));
}

void TapNode(std::string_view path) {
  const RectTransform* node = FindNode(path);
  if (!node) throw std::runtime_error("no active node is called " + std::string(path));
  TapNode(node);
}

}  // namespace hueloom::test
