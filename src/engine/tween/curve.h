#pragma once

#include <initializer_list>
#include <vector>

namespace hueloom {

// A value over time: cubic between its keys, level before the first and after the last.
class Curve {
 public:
  // Tangents are slopes. The default, flat ones ease in and out.
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  // In order of time.
  Curve(std::initializer_list<Key> keys) : m_keys(keys) {}
  // Straight lines between the keys, whatever their tangents say.
  static Curve Linear(std::initializer_list<Key> keys);

  bool empty() const { return m_keys.empty(); }
  const std::vector<Key>& keys() const { return m_keys; }
  float duration() const { return empty() ? 0 : m_keys.back().time; }
  // 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> m_keys;
};

}  // namespace hueloom
