#pragma once

#include <array>
#include <optional>

#include "engine/scene/transform.h"

namespace hueloom {

class Camera;

// Indexes a Vec2, so that code for one direction serves both.
enum RectAxis { kHorizontal = 0, kVertical = 1 };

// Margins in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Total(RectAxis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// A rectangle tied to its parent's. The anchors are two corners, as fractions of the parent; the rectangle is
// `sizeDelta` larger than the box between them, and its pivot lies `anchoredPosition` from the same point of
// that box. The pivot is the origin of local space. Starts centred, 100 units square.
class RectTransform final : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };

  // The object's rectangle; an object that has a plain transform gets one in its place. Null for null.
  static RectTransform* Of(SceneObject* object);
  // A new object with a rectangle.
  static RectTransform* Create(std::string name, SceneObject* parent = nullptr);

  Vec2 anchorMin() const { return m_anchorMin; }
  Vec2 anchorMax() const { return m_anchorMax; }
  void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, m_anchorMax); }
  void SetAnchorMax(Vec2 anchor) { SetAnchors(m_anchorMin, anchor); }
  void SetAnchors(Vec2 low, Vec2 high);
  Vec2 pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 anchoredPosition() const { return m_anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredPosition(RectAxis axis, float position);
  Vec2 sizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 size);

  // The bottom left corner from the lower anchor, and the top right one from the upper.
  Vec2 offsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
  Vec2 offsetMax() const { return offsetMin() + m_sizeDelta; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, offsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(offsetMin(), offset); }
  void SetOffsets(Vec2 low, Vec2 high);

  // In local space. What layout groups will make of it shows after the frame's UI rebuild, or RebuildLayout.
  Rect rect() const;
  Vec2 size() const;
  // These keep the anchors.
  void SetSize(Vec2 size);
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // These move the anchors.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  void Stretch(const RectOffset& margins = {});

  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 position) override;

  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> worldCorners() const;
  Vec3 worldCenter() const { return TransformPoint(Vec3(rect().center(), 0)); }
  // The upright box around this rectangle, in another transform's space or in screen pixels.
  Rect RectIn(const Transform* space) const;
  Rect screenRect() const;

  // A null camera means that of the canvas above. There is no point on a rectangle that is seen edge on.
  std::optional<Vec2> ScreenToLocalPoint(Vec2 screen, const Camera* camera = nullptr) const;
  bool ContainsScreenPoint(Vec2 screen, const Camera* camera = nullptr) const;

  // Lays out the active objects of this subtree now, for code that needs their sizes before the frame ends.
  void RebuildLayout();
  // Has the next UI rebuild run the layout components on this object and above it.
  void MarkLayoutDirty();
  // For layout groups: puts the rectangle `inset` from the parent's left or top edge. Repeating the last
  // placement does nothing, so an animation may move a laid-out object until its layout really changes.
  void PlaceByLayout(RectAxis axis, float inset, float size);

 protected:
  void OnEnable() override { MarkLayoutDirty(); }
  void OnParentChanged() override;
  void OnChildrenChanged() override { MarkLayoutDirty(); }

 private:
  friend class Canvas;

  static void RunLayout(SceneObject* object, RectAxis axis, bool everything);
  const Rect& parentRect() const;
  Vec2 anchorPoint() const;
  void OnRectChanged();

  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec2 m_anchoredPosition{0};
  Vec2 m_sizeDelta{100};
  float m_z = 0;
  mutable std::optional<Rect> m_parentRect;
  std::optional<Vec2> m_lastPlacement[2];
  bool m_layoutDirty = true;
};

// The upright box around `rect` once it is transformed.
Rect TransformRect(const Mat4& matrix, const Rect& rect);

}  // namespace hueloom
