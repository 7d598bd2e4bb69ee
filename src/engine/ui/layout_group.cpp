/*
 * Measures groups of children and places those children inside the padding. Measuring and placing
 * both start from LaidOutChildren, so they agree on which children count and in what order.
 * Placing a line measures the children again, divides the room with ShareOut and walks along the
 * results; a grid ignores what its children ask and works from the cell size and column count.
 */
#include "engine/ui/layout_group.h"

namespace hueloom {
namespace {

// Shares `room` out. A flexible child's preferred size counts for nothing here, so equal weights give equal
// sizes.
std::vector<float> ShareOut(const std::vector<LayoutSize>& asked, float room) {
  float least = 0;
  float wanted = 0;
  for (const LayoutSize& size : asked) {
    least += size.min;
    wanted += size.flexible > 0 ? size.min : size.preferred;
  }
  // How far the rigid children get from minimum to preferred: minimums of 100, wishes of 200 and a
  // room of 150 give 0.5. When nothing can shrink, 1 avoids dividing by zero.
  const float fit = wanted > least ? InverseLerp(least, wanted, room) : 1;

  std::vector<float> sizes;
  std::vector<size_t> growing;
  for (const LayoutSize& size : asked) {
    if (size.flexible > 0) growing.push_back(sizes.size());
    sizes.push_back(size.flexible > 0 ? size.min : Lerp(size.min, size.preferred, fit));
    room -= sizes.back();
  }

  // Those whose minimum is above their share keep it, the largest first, and the rest share what remains.
  float weight = 0;
  // The loop above took the flexible minimums out of the room; they go back in, because the shares
  // below include them.
  for (const size_t i : growing) {
    weight += asked[i].flexible;
    room += asked[i].min;
  }
  // The order matters, since a child held at its minimum leaves less for those after it. With a
  // room of 300, equal weights and minimums of 200 and 0, the first keeps 200 rather than 150 and
  // the second gets 100.
  std::ranges::sort(growing, std::greater{}, [&](size_t i) { return asked[i].min / asked[i].flexible; });
  for (const size_t i : growing) {
    sizes[i] = std::max(asked[i].min, room * asked[i].flexible / weight);
    room -= sizes[i];
    weight -= asked[i].flexible;
  }
  return sizes;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> children;
  for (SceneObject* child : sceneObject()->children()) {
    auto* rect = dynamic_cast<RectTransform*>(child->transform());
    if (!rect || !child->activeSelf()) continue;
    const auto* element = child->GetComponent<LayoutElement>();
    if (!element || !element->ignoreLayout()) children.push_back(rect);
  }
  return children;
}

// The alignment is a factor on the spare room: with 40 units spare, 0.5 starts the content 20 past
// the padding.
float LayoutGroup::StartOf(RectAxis axis, float contentSize) const {
  const float start = axis == kHorizontal ? m_padding.left : m_padding.top;
  return start + (InnerSize(axis) - contentSize) * AlignmentOf(m_alignment)[axis];
}

LayoutSize LinearLayoutGroup::MeasureContent(RectAxis axis) const {
  const std::vector<RectTransform*> children = LaidOutChildren();
  LayoutSize total;
  for (const RectTransform* child : children) {
    const LayoutSize size = MeasureLayout(child, axis);
    // Sizes add up along the line, with a gap before each child but the first; across it the
    // largest child decides. The weight of the total stays 0, so a nested group takes spare room
    // only if its LayoutElement says so.
    if (axis == m_direction) {
      const float gap = child == children.front() ? 0 : spacing()[axis];
      total = {total.min + size.min + gap, total.preferred + size.preferred + gap};
    } else {
      total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred)};
    }
  }
  return {total.min + padding().Total(axis), total.preferred + padding().Total(axis)};
}

void LinearLayoutGroup::ApplyLayout(RectAxis axis) {
  const std::vector<RectTransform*> children = LaidOutChildren();
  const float room = InnerSize(axis);
  std::vector<LayoutSize> asked;
  asked.reserve(children.size());
  for (const RectTransform* child : children) asked.push_back(MeasureLayout(child, axis));

  if (axis != m_direction) {
    for (size_t i = 0; i < children.size(); ++i) {
      // A child that is not flexible is cut to the room, but the minimum wins even if it then
      // sticks out.
      const float size =
          std::max(asked[i].flexible > 0 ? room : std::min(room, asked[i].preferred), asked[i].min);
      children[i]->PlaceByLayout(axis, StartOf(axis, size), size);
    }
    return;
  }

  float length = spacing()[axis] * (static_cast<float>(children.size()) - 1);
  const std::vector<float> sizes = ShareOut(asked, room - length);
  for (const float size : sizes) length += size;
  // Capped at the room, so that content that is too long starts at the padding instead of being
  // pushed out past it by the alignment.
  float position = StartOf(axis, std::min(length, room));
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->PlaceByLayout(axis, position, sizes[i]);
    position += sizes[i] + spacing()[axis];
  }
}

int GridLayoutGroup::Columns() const {
  if (m_columnCount > 0) return m_columnCount;
  // At least 1, which keeps the division valid for cells of no size.
  const float pitch = std::max(m_cellSize.x + spacing().x, 1.0f);
  // A row of n cells has n - 1 gaps, hence the extra spacing: 320 units with cells of 100 and gaps
  // of 10 give 330 / 110 = 3 columns. The 0.01 keeps a rounding error from losing a column that
  // just fits.
  return std::max(1, FloorToInt((InnerSize(kHorizontal) + spacing().x + 0.01f) / pitch));
}

float GridLayoutGroup::Extent(RectAxis axis, int childCount) const {
  // Rows are rounded up: 7 children in 3 columns make 9 / 3 = 3 rows.
  const int cells =
      axis == kHorizontal ? std::min(Columns(), childCount) : (childCount + Columns() - 1) / Columns();
  return cells == 0 ? 0 : cells * (m_cellSize[axis] + spacing()[axis]) - spacing()[axis];
}

LayoutSize GridLayoutGroup::MeasureContent(RectAxis axis) const {
  const float size = Extent(axis, static_cast<int>(LaidOutChildren().size())) + padding().Total(axis);
  // With a fitted column count the minimum width is 0, so a parent may narrow the grid and have it
  // wrap into more rows.
  return {axis == kHorizontal && m_columnCount <= 0 ? 0 : size, size};
}

void GridLayoutGroup::ApplyLayout(RectAxis axis) {
  const std::vector<RectTransform*> children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  const float start = StartOf(axis, Extent(axis, count));
  for (int i = 0; i < count; ++i) {
    // In the vertical pass Columns reads the width that the horizontal pass has settled, so rows
    // and columns match.
    const int cell = axis == kHorizontal ? i % Columns() : i / Columns();
    children[i]->PlaceByLayout(axis, start + cell * (m_cellSize[axis] + spacing()[axis]), m_cellSize[axis]);
  }
}

}  // namespace hueloom
