#pragma once

#include "engine/scene/transform.h"

namespace hueloom {

// Scales its object with the screen's shape, so that the board takes the same share of every screen's width.
class PJigsawScreenAdaptor : public Component {
 public:
  void DoAdaptor();

 private:
  void OnWake() override;

  Vec3 m_InitScale{1};
};

}  // namespace hueloom
