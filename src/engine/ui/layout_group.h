#pragma once

#include <vector>

#include "engine/text/text_anchor.h"
#include "engine/ui/layout_element.h"

namespace hueloom {

// Sizes and places the active children of its object, by what MeasureLayout says of them.
class LayoutGroup : public LayoutComponent, public ILayoutContent {
 public:
  const RectOffset& padding() const { return m_padding; }
  void SetPadding(const RectOffset& padding) { ChangeLayout(m_padding, padding); }
  // Between neighbours, along each axis.
  Vec2 spacing() const { return m_spacing; }
  void SetSpacing(Vec2 spacing) { ChangeLayout(m_spacing, spacing); }
  void SetSpacing(float spacing) { SetSpacing(Vec2(spacing)); }
  TextAnchor childAlignment() const { return m_alignment; }
  void SetChildAlignment(TextAnchor alignment) { ChangeLayout(m_alignment, alignment); }

 protected:
  std::vector<RectTransform*> LaidOutChildren() const;
  float InnerSize(RectAxis axis) const { return rectTransform()->size()[axis] - m_padding.Total(axis); }
  // From the left or top edge to aligned content of this size.
  float StartOf(RectAxis axis, float contentSize) const;

 private:
  RectOffset m_padding;
  Vec2 m_spacing{0};
  TextAnchor m_alignment = TextAnchor::UpperLeft;
};

// Children in a line. Along it, each gets its preferred size, or less when room is short, and the flexible
// ones share what the others leave. Across it, the flexible ones are stretched.
class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(RectAxis direction) : m_direction(direction) {}

  RectAxis direction() const { return m_direction; }
  LayoutSize MeasureContent(RectAxis axis) const override;
  void ApplyLayout(RectAxis axis) override;

 private:
  RectAxis m_direction;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

// Children of one size in rows, from the top left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cellSize() const { return m_cellSize; }
  void SetCellSize(Vec2 size) { ChangeLayout(m_cellSize, size); }
  // 0: as many as fit.
  void SetColumnCount(int count) { ChangeLayout(m_columnCount, count); }

  LayoutSize MeasureContent(RectAxis axis) const override;
  void ApplyLayout(RectAxis axis) override;

 private:
  int Columns() const;
  float Extent(RectAxis axis, int childCount) const;

  Vec2 m_cellSize{100};
  int m_columnCount = 0;
};

}  // namespace hueloom
