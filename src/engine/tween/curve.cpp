/*
 * Evaluates a curve as cubic Hermite pieces between neighbouring keys, and builds straight-line
 * curves by setting the tangents to match.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace hueloom {

Curve Curve::Linear(std::initializer_list<Key> keys) {
  Curve curve(keys);
  for (std::size_t i = 1; i < curve.m_keys.size(); ++i) {
    Key& from = curve.m_keys[i - 1];
    Key& to = curve.m_keys[i];
    if (to.time > from.time) from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  // Finds the first key later than `time`, so of several keys at the same time the last one counts
  // and span is above 0.
  const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  if (next == m_keys.begin()) return next->value;
  const Key& from = *(next - 1);
  if (next == m_keys.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  const float blend = t * t * (3 - 2 * t);
  return from.value + (next->value - from.value) * blend +
         span * t * u * (u * from.outTangent - t * next->inTangent);
}

}  // namespace hueloom
