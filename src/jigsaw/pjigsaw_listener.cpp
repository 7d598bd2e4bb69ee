/*
 * While enabled, answers a placement with one sound and at most one vibration: hint placements at
 * onChunkCompleted, normal ones at onChunkCompletedFinish, so that neither is played twice. Long
 * presses only vibrate.
 */
#include "jigsaw/pjigsaw_listener.h"

#include "engine/core/time.h"
#include "framework/sound/game_sound_help.h"
#include "jigsaw/data/pjigsaw_util.h"

namespace hueloom {

namespace hub = PJigsawResponse::Jigsaw;
using CompleteType = ChunkCompletedArgs::CompleteType;

void PJigsawListener::OnEnable() {
  hub::onChunkCompleted.Add(this, &PJigsawListener::OnChunkCompleted);
  hub::onChunkCompletedFinish.Add(this, &PJigsawListener::OnChunkCompletedFinish);
  hub::onChunkLongPress.Add(this, &PJigsawListener::OnChunkLongPress);
}

void PJigsawListener::OnDisable() {
  hub::onChunkCompleted.Remove(this);
  hub::onChunkCompletedFinish.Remove(this);
  hub::onChunkLongPress.Remove(this);
}

// The wand's piece sounds as it appears, a dropped one as it lands.
void PJigsawListener::OnChunkCompleted(const ChunkCompletedArgs& args) {
  // These args do not tell whether a glow group was completed, so a hint piece gets the plain
  // sound.
  if (args.completeType == CompleteType::ByHint) PlayChunkCompletedEff(false);
}

void PJigsawListener::OnChunkCompletedFinish(const ChunkCompletedFinishArgs& args) {
  if (args.completeType == CompleteType::Normal) PlayChunkCompletedEff(args.isTriggerGlow);
}

void PJigsawListener::PlayChunkCompletedEff(bool isTriggerGlow) {
  GameSoundHelp::PlaySound2D(isTriggerGlow ? "UI_Jigsaw_Area" : "UI_Jigsaw_Down");
  DoVibrate(isTriggerGlow);
}

void PJigsawListener::DoVibrate(bool level2) {
  // The first call in a frame stores the frame number; later ones in that frame return here, even
  // if they are stronger.
  if (std::exchange(m_LastVibrateFrame, Time::frameCount()) == Time::frameCount()) return;
  PJigsawUtil::DevideVibrateByChunk(level2);
}

}  // namespace hueloom
