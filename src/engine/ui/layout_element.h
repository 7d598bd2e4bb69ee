#pragma once

#include "engine/ui/ui_component.h"

// Layout runs in the UI rebuild, where something changed: all widths from the top down, then all heights, so
// a height may depend on a width. RectTransform::RebuildLayout runs it at once.
namespace hueloom {

// What an object asks of the layout along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  // Above 0: takes spare room, in proportion to this.
};

// Implemented by a component whose content has a size: a text, a layout group.
class ILayoutContent {
 public:
  virtual ~ILayoutContent() = default;
  virtual LayoutSize MeasureContent(RectAxis axis) const = 0;
};

// From the object's LayoutElement, else its content, else the size that it has now.
LayoutSize MeasureLayout(const RectTransform* rect, RectAxis axis);

// Base of the components that take part in layout.
class LayoutComponent : public UiComponent {
 public:
  // Sizes or places the object or its children.
  virtual void ApplyLayout(RectAxis /*axis*/) {}

 protected:
  void OnEnable() override { rectTransform()->MarkLayoutDirty(); }
  void OnDisable() override { rectTransform()->MarkLayoutDirty(); }
};

// Overrides what its object asks of the layout. A negative size leaves that to the content.
class LayoutElement final : public LayoutComponent {
 public:
  void SetMin(RectAxis axis, float size) { ChangeLayout(m_min[axis], size); }
  void SetPreferred(RectAxis axis, float size) { ChangeLayout(m_preferred[axis], size); }
  void SetFlexible(RectAxis axis, float weight) { ChangeLayout(m_flexible[axis], weight); }
  float minWidth() const { return m_min.x; }
  void SetMinWidth(float width) { SetMin(kHorizontal, width); }
  // Above 0: asks for the height that gives this ratio of width to height.
  void SetAspectRatio(float ratio) { ChangeLayout(m_aspectRatio, ratio); }
  // The parent's layout group leaves the object where its anchors put it.
  bool ignoreLayout() const { return m_ignoreLayout; }
  void SetIgnoreLayout(bool on) { ChangeLayout(m_ignoreLayout, on); }

 private:
  friend LayoutSize MeasureLayout(const RectTransform* rect, RectAxis axis);

  Vec2 m_min{-1};
  Vec2 m_preferred{-1};
  Vec2 m_flexible{0};
  float m_aspectRatio = 0;
  bool m_ignoreLayout = false;
};

// Gives its object the size that it asks for, about its pivot. For an object that no layout group places.
class ContentSizeFitter final : public LayoutComponent {
 public:
  void SetFit(RectAxis axis, bool on) { ChangeLayout(m_fit[axis], on); }
  void ApplyLayout(RectAxis axis) override;

 private:
  bool m_fit[2] = {};
};

}  // namespace hueloom
