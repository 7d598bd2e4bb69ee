#pragma once

namespace hueloom {

class RectTransform;

// Implemented by a window with a wand counter. Rewards fly to that of the last such window shown.
class IPropShowWindow {
 public:
  virtual ~IPropShowWindow() = default;

  virtual RectTransform* GetWandRect() const = 0;
};

}  // namespace hueloom
