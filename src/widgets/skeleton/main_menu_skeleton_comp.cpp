/*
 * Poses a skeleton at a given share of an animation and, unless that share is almost the whole,
 * has the player run the animation too.
 */
#include "widgets/skeleton/main_menu_skeleton_comp.h"

namespace hueloom {

void MainMenuSkeletonComp::Init() {
  if (skeletonPlayer) skeletonPlayer->Init();
}

void MainMenuSkeletonComp::Play(const std::string& aniName, float normalizedTime) {
  constexpr float kAlmostOver = 0.99f;
  if (!skeletonPlayer || aniName.empty()) return;

  SkeletonGraphic* const graphic = skeletonPlayer->AnimPlayer();
  if (Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr) {
    // An animation that is still running would overwrite the pose.
    skeleton->ClearTrack();
    // A share of 0.5 with a duration of 2 poses it at 1.
    skeleton->Pose(aniName, skeletonPlayer->GetAnimationDuration(aniName) * normalizedTime);
    graphic->SetVerticesDirty();
  }
  // From 0.99 up this is skipped, as the player's Start would replace the pose.
  if (normalizedTime < kAlmostOver) skeletonPlayer->Play(aniName, false, false);
}

}  // namespace hueloom
