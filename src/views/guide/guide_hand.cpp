/*
 * Defines the pointing hand as skeleton data, with one bone for the hand and one for the ripple
 * under its fingertip, and wraps it in a node that takes no touches. The clips key scale and alpha
 * only; moving the hand across the screen is left to whoever owns the node.
 */
#include "views/guide/guide_hand.h"

#include "engine/animation/skeleton_data.h"
#include "engine/kit/kit.h"
#include "widgets/skeleton/ui_skeleton_player.h"

namespace hueloom {
namespace {

using enum BoneChannel;

// The ripple's alpha is 0 at rest, so it shows only where a clip raises it. "animation" leaves the
// hand at scale 0.92, where "animation2" picks it up, and "tap" ends at its starting 1.05, so
// neither the handover nor the loop jumps.
const SkeletonData kHand{
    .bones = {{.name = "ripple", .alpha = 0}, {.name = "hand", .rotation = 22}},
    .slots =
        {{.name = "ripple",
          .bone = "ripple",
          .sprite = "spark_ring",
          .size = {150, 150},
          .color = theme::kGold},
         {.name = "hand", .bone = "hand", .sprite = "guide_hand", .size = {176, 208}, .offset = {22, -88}}},
    .clips = {{"animation",
               {{"hand", Alpha, {{0, 0}, {0.15f, 1}}},
                {"hand", Scale, {{0, 1.15f}, {0.3f, 0.92f}}},
                {"ripple", Scale, {{0.2f, 0.3f}, {0.55f, 1}}},
                {"ripple", Alpha, {{0.2f, 0}, {0.28f, 1}, {0.55f, 0}}}}},
              {"animation2",
               {{"hand", Alpha, {{0.8f, 1}, {1.1f, 0}}},
                {"hand", Scale, {{0.2f, 0.92f}, {0.5f, 1.1f}}},
                {"ripple", Scale, {{0.15f, 0.3f}, {0.7f, 1.2f}}},
                {"ripple", Alpha, {{0.15f, 0}, {0.25f, 1}, {0.7f, 0}}}}},
              {"tap",
               {{"hand", Scale, {{0, 1.05f}, {0.25f, 0.9f}, {0.6f, 1.05f}, {1.1f, 1.05f}}},
                {"ripple", Scale, {{0.2f, 0.5f}, {0.8f, 1.2f}}},
                {"ripple", Alpha, {{0.2f, 0}, {0.3f, 1}, {0.8f, 0}}}}}}};

}  // namespace

// With null no clip is started, and the owner must call Play itself, as Step1FingerAniComp does.
kit::Node GuideHand(const char* loopingClip) {
  kit::Node hand = kit::Animated(kHand, 0).Untouchable();
  if (loopingClip) hand.object()->GetComponent<UISkeletonPlayer>()->Play(loopingClip, true, true);
  return hand;
}

}  // namespace hueloom
