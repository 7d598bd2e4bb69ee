/*
 * Plays the endless demonstration of a drag: the hand presses at the cell, moves to the goal and
 * lets go, while an arrow halfway shows the direction. A new call replaces the running sequence.
 */
#include "views/guide/step1_finger_ani_comp.h"

#include "engine/ui/ui_tweens.h"
#include "framework/util/game_util.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "views/guide/guide_block_item.h"
#include "widgets/skeleton/ui_skeleton_player.h"

namespace hueloom {

void Step1FingerAniComp::PlayAni(const SpecialDragListItem* item) {
  // For a slot at (500, 800) and a lift of (-10, 140), the hand stops at (510, 660).
  const Vec2 slot = PJigsawController::Instance()->GetChunkCentexrScreenPos(item->GetId());
  // The piece rides above the finger, so a player who followed the hand onto the slot itself would miss.
  const Vec2 finger = slot - GuideBlockItem::OFFSET_CONFIG_End;
  PlayAni(item->transform()->position(), GameUtil::TransformScreenPos_To_UIWorldPos(finger));
}

void Step1FingerAniComp::PlayAni(Vec3 startPos, Vec3 endPos) {
  const Vec3 way = endPos - startPos;
  arrowTran->SetPosition(startPos + way / 2.0f);
  // The angle is measured from the upward axis and negated because positive rotation is
  // anticlockwise: a way of (100, 100) gives -45 degrees, up and to the right.
  arrowTran->SetLocalEulerAngles({0, 0, -std::atan2(way.x, way.y) * kRadToDeg});

  const auto rewind = [this, startPos] {
    fingerTrans->SetPosition(startPos);
    arrowIcon->transform()->SetLocalPosition(Vec3(0));
    arrowIcon->SetAlpha(0);
    fingerSkeleton->Play("animation", false, true);
  };
  rewind();
  StopAni();
  // The last tween ends at 1.1 s and the pause makes a round 2.1 s, enough for "animation2", begun
  // at 0.9 s, to fade the hand out by 2.0 s.
  seq = Sequence(this)
            .InsertCallback(0, rewind)
            .Insert(0.3f, TweenFade(arrowIcon, 1, 0.3f))
            .Insert(0.4f, TweenMove(fingerTrans, endPos, 0.6f))
            .Insert(0.5f, TweenLocalMove(arrowIcon->transform(), Axis::Y, 50, 0.5f))
            .Insert(0.8f, TweenFade(arrowIcon, 0, 0.3f))
            .InsertCallback(0.9f, [this] { fingerSkeleton->Play("animation2", false, true); })
            .AppendInterval(1);
  seq.SetLoops(Tween::kForever);
}

}  // namespace hueloom
