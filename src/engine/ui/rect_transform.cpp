/*
 * Derives a rectangle from its anchors, pivot and size delta together with the parent's rectangle,
 * which parentRect caches. Setters that alter the rectangle go through OnRectChanged, which drops
 * the children's caches, carries on into stretched children and marks layout dirty up to the root;
 * setters that only move it call MarkChanged alone. RunLayout later follows the dirty marks down,
 * once per axis, and the layout components it runs come back in through PlaceByLayout and the size
 * setters.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"

namespace hueloom {
namespace {

RectTransform* RectOn(const SceneObject* object) {
  return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

const Camera* CameraAbove(const Component* component) {
  const Canvas* canvas = component->GetComponentInParent<Canvas>();
  return canvas ? canvas->worldCamera() : nullptr;
}

}  // namespace

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
  const Vec2 center = matrix * Vec4(rect.center(), 0, 1);
  // Adds up the reach of both transformed sides on each axis: a 100 by 40 rectangle turned by 90
  // degrees gives a 40 by 100 box.
  const Vec2 half = (glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height)) / 2.0f;
  return Rect::FromMinMax(center - half, center + half);
}

RectTransform* RectTransform::Of(SceneObject* object) {
  if (!object) return nullptr;
  RectTransform* const rect = RectOn(object);
  return rect ? rect : object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(std::string name, SceneObject* parent) {
  return Of(SceneObject::Create(std::move(name), parent));
}

void RectTransform::SetAnchors(Vec2 low, Vec2 high) {
  if (low == m_anchorMin && high == m_anchorMax) return;
  m_anchorMin = low;
  m_anchorMax = high;
  OnRectChanged();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (std::exchange(m_pivot, pivot) != pivot) OnRectChanged();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // The rectangle is measured from the pivot, so moving it leaves rect() as it was, and neither
  // the children's caches nor the layout need refreshing.
  if (std::exchange(m_anchoredPosition, position) != position) MarkChanged();
}

void RectTransform::SetAnchoredPosition(RectAxis axis, float position) {
  if (std::exchange(m_anchoredPosition[axis], position) != position) MarkChanged();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  if (std::exchange(m_sizeDelta, size) != size) OnRectChanged();
}

void RectTransform::SetOffsets(Vec2 low, Vec2 high) {
  // The size comes first, as the next line reads the new m_sizeDelta. Offsets of 10 and -10 give a
  // size delta of -20 and, with the pivot at 0.5, a position of 10 - 10 = 0.
  SetSizeDelta(high - low);
  SetAnchoredPosition(low + m_sizeDelta * m_pivot);
}

Vec2 RectTransform::size() const {
  // With anchors at 0 and 1, a parent 400 wide and a size delta of -20 give 380. With equal
  // anchors the parent's size drops out.
  return parentRect().size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Rect RectTransform::rect() const {
  const Vec2 extent = size();
  return {-extent.x * m_pivot.x, -extent.y * m_pivot.y, extent.x, extent.y};
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeDelta(size - parentRect().size() * (m_anchorMax - m_anchorMin));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  Vec2 delta = m_sizeDelta;
  delta[axis] = size - parentRect().size()[axis] * (m_anchorMax[axis] - m_anchorMin[axis]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const RectAxis axis = edge == Edge::Left || edge == Edge::Right ? kHorizontal : kVertical;
  const bool far = edge == Edge::Right || edge == Edge::Top;
  Vec2 low = m_anchorMin;
  Vec2 high = m_anchorMax;
  // Both anchors go to the one edge, so the size no longer follows the parent along this axis; the
  // other axis keeps its anchors.
  low[axis] = high[axis] = far ? 1 : 0;
  SetAnchors(low, high);
  SetSizeWithCurrentAnchors(axis, size);
  // The position is that of the pivot, not of an edge. An inset of 10 from the right with size 50
  // and pivot 0.5 gives -10 - 50 + 25 = -35.
  SetAnchoredPosition(axis, (far ? -inset - size : inset) + size * m_pivot[axis]);
}

void RectTransform::Stretch(const RectOffset& margins) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(margins.left, margins.bottom), Vec2(-margins.right, -margins.top));
}

Vec3 RectTransform::localPosition() const {
  return Vec3(anchorPoint() + m_anchoredPosition, m_z);
}

void RectTransform::SetLocalPosition(Vec3 position) {
  // Stored relative to the anchor point, so the object keeps its place relative to the anchors if
  // the parent is resized later.
  SetAnchoredPosition(Vec2(position) - anchorPoint());
  if (std::exchange(m_z, position.z) != position.z) MarkChanged();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  const Rect r = rect();
  return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.yMax(), 0}),
          TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.y, 0})};
}

Rect RectTransform::RectIn(const Transform* space) const {
  return TransformRect(space->worldToLocal() * localToWorld(), rect());
}

Rect RectTransform::screenRect() const {
  const Rect world = TransformRect(localToWorld(), rect());
  const Camera* camera = CameraAbove(this);
  // Without a camera, world units are taken as screen pixels.
  if (!camera) return world;
  // The depth of the pivot serves for both corners.
  const float z = position().z;
  return Rect::FromMinMax(camera->WorldToScreenPoint(Vec3(world.min(), z)),
                          camera->WorldToScreenPoint(Vec3(world.max(), z)));
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screen, const Camera* camera) const {
  if (!camera) camera = CameraAbove(this);
  const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{Vec3(screen, 0)};
  // Solves for the point in the plane of the x and y axes, so that the scale in z does not matter.
  const Mat4& world = localToWorld();
  // The unknowns are local x, local y and a distance along the ray. The last is dropped, so a
  // plane behind the ray's origin gives a point too. The determinant is 0 when the ray runs
  // parallel to the plane or an axis has no length.
  const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), ray.direction};
  if (glm::determinant(axes) == 0) return std::nullopt;
  return Vec2(glm::inverse(axes) * (ray.origin - position()));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
  const std::optional<Vec2> local = ScreenToLocalPoint(screen, camera);
  return local && rect().Contains(*local);
}

void RectTransform::RebuildLayout() {
  // Passing true visits objects that are not marked dirty as well. Widths must be done for the
  // whole subtree before the first height.
  RunLayout(sceneObject(), kHorizontal, true);
  RunLayout(sceneObject(), kVertical, true);
}

void RectTransform::MarkLayoutDirty() {
  // Marks go right up to the root, past parents with a plain transform, because RunLayout turns
  // back at the first rectangle that is not marked.
  for (SceneObject* object = sceneObject(); object; object = object->parent()) {
    if (RectTransform* rect = RectOn(object)) rect->m_layoutDirty = true;
  }
}

void RectTransform::PlaceByLayout(RectAxis axis, float inset, float size) {
  const Vec2 placement(inset, size);
  // Remembers what was asked for, not where the rectangle is now. It starts out empty, so the
  // first placement goes through.
  if (std::exchange(m_lastPlacement[axis], placement) == placement) return;
  SetInsetAndSizeFromParentEdge(axis == kHorizontal ? Edge::Left : Edge::Top, inset, size);
}

void RectTransform::RunLayout(SceneObject* object, RectAxis axis, bool everything) {
  RectTransform* const rect = RectOn(object);
  // An object with a plain transform carries no mark, so the search goes on through it.
  if (rect && !rect->m_layoutDirty && !everything) return;

  // The object needs its own size before it can share that out.
  const auto* fitter = object->GetComponent<ContentSizeFitter>();
  std::vector<LayoutComponent*> steps = object->GetComponents<LayoutComponent>();
  // Brings the fitter to the front; without one, fitter is null and the order does not matter to
  // the steps.
  std::partition(steps.begin(), steps.end(),
                 [fitter](const LayoutComponent* step) { return step == fitter; });
  for (LayoutComponent* step : steps) {
    if (step->enabled()) step->ApplyLayout(axis);
  }
  // Children come after the steps, which may have resized them. A child resized that way was
  // marked by OnRectChanged, so this same pass goes into it.
  for (int i = 0; i < object->childCount(); ++i) {
    if (object->child(i)->activeSelf()) RunLayout(object->child(i), axis, everything);
  }
  // Cleared only in the second pass, which still needs the mark to find its way, and only after
  // the children, whose placement marks their ancestors again.
  if (rect && axis == kVertical) rect->m_layoutDirty = false;
}

void RectTransform::OnParentChanged() {
  const Rect before = m_parentRect.value_or(Rect{});
  m_parentRect.reset();
  // Moving to a parent with an equal rectangle changes nothing here, so the subtree's caches and
  // layout are left alone.
  if (parentRect() != before) OnRectChanged();
}

const Rect& RectTransform::parentRect() const {
  static constexpr Rect kNone;
  if (!m_parentRect) {
    // Not remembered, as a plain parent may yet be given a rectangle.
    const RectTransform* parent = RectOn(sceneObject()->parent());
    if (!parent) return kNone;
    // Stays valid until the parent's OnRectChanged or a change of parent resets it.
    m_parentRect = parent->rect();
  }
  return *m_parentRect;
}

Vec2 RectTransform::anchorPoint() const {
  // The pivot picks the point within the anchor box: anchors at 0 and 1 with a pivot of 0.5 give
  // the middle of the parent.
  return parentRect().min() + parentRect().size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void RectTransform::OnRectChanged() {
  MarkChanged();
  MarkLayoutDirty();
  for (int i = 0; i < childCount(); ++i) {
    RectTransform* const child = RectOn(sceneObject()->child(i));
    if (!child) continue;
    child->m_parentRect.reset();
    // With equal anchors a child's size does not depend on this rectangle, so what its own
    // children have cached still holds. With anchors apart it may have been resized, and they must
    // be told.
    if (child->m_anchorMin != child->m_anchorMax) child->OnRectChanged();
  }
}

}  // namespace hueloom
