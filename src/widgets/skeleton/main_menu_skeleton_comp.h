#pragma once

#include "widgets/skeleton/ui_skeleton_player.h"

namespace hueloom {

// The animated icon of a bottom-menu item.
class MainMenuSkeletonComp final : public Component {
 public:
  Ref<UISkeletonPlayer> skeletonPlayer;

  void Init();
  // At 1 it only takes the animation's last pose; below that it plays the animation once from its start.
  void Play(const std::string& aniName, float normalizedTime);
};

}  // namespace hueloom
