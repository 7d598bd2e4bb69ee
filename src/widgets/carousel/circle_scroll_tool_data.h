#pragma once

#include <any>
#include <array>

#include "engine/core/ref.h"
#include "engine/tween/curve.h"
#include "framework/util/thornel_tools.h"

namespace hueloom {

class CircleScrollToolAbstractItem;

// One entry of a ring: a row whose ends are joined, and of which one turn is 1.
struct CircleScrollToolData {
  // Bottom left, top left, bottom right, top right.
  using Corners = std::array<Vec2, 4>;

  static Corners CornersAboutOrigin(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, Vec2(-half.x, half.y), Vec2(half.x, -half.y), half};
  }

  explicit CircleScrollToolData(std::any data) : m_data(std::move(data)) {}

  void SetSize(Vec2 size) { m_v2 = CornersAboutOrigin(size); }
  Corners GetV2(Vec2 position) const {
    Corners moved = m_v2;
    for (Vec2& corner : moved) corner += position;
    return moved;
  }
  bool IsInView(Vec2 position, const Corners& viewport) const {
    return ThornelTools::IsVArrayContainedSmallTrans(viewport, GetV2(position));
  }
  // Its place in the row, from 0 to 1, with the ring turned by `amount`. The curve repeats with each turn.
  float PlaceAt(float amount, const Curve& curve) const {
    return curve.Evaluate(Repeat(amount + m_recordValue, 1));
  }

  float m_recordValue = 0;  // How far round the ring it sits.
  Corners m_v2{};
  Ref<CircleScrollToolAbstractItem> m_item;
  std::any m_data;
};

}  // namespace hueloom
