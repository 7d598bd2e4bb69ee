/*
 * Runs the board piece through one pull. The first OnDragCheck outside the strip spawns it, Update
 * slides it off the finger, and later calls keep it there. On release OnCheckChunkComplete is
 * tried first, and GetChunkMoveAni follows if that fails. currentTile is null whenever no piece is
 * held, and the methods accept that.
 */
#include "views/strip/chunk_obj_ctrl.h"

#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "jigsaw/board/pjigsaw_controller.h"

namespace hueloom {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr Vec2 kOutOfSight{0, -1000};

}  // namespace

void ChunkObjCtrl::OnDragCheck(bool inContent, int itemId, Vec2 pointPos) {
  // A piece that is still flying back belongs to the pull before this one.
  if (inContent || m_flyBack.isActive()) DiscardChunk();
  if (inContent) return;

  cur_drag_target = pointPos + OFFSET_CONFIG_End;
  if (currentTile) {
    // While Update is still settling the piece, only the target moves, so the slide ends at the
    // finger's latest place instead of being cut short.
    if (!canMoveOffsetAni) SetPosOnScreenPos(cur_drag_target);
    return;
  }
  startDrag_pos = pointPos;
  cur_drag_start = pointPos + OFFSET_CONFIG_Start;
  cur_tween_factor = 0;
  canMoveOffsetAni = true;
  Frames::Next();
  currentTile = PJigsawController::Instance()->SpawnChunk(itemId, cur_drag_start);
}

void ChunkObjCtrl::Update() {
  if (!canMoveOffsetAni) return;
  cur_tween_factor += Time::deltaTime() / kSettleSeconds;
  canMoveOffsetAni = cur_tween_factor < 1;
  SetPosOnScreenPos(Lerp(cur_drag_start, cur_drag_target, cur_tween_factor));
  if (canMoveOffsetAni) Frames::Next();
}

bool ChunkObjCtrl::OnCheckChunkComplete() {
  if (!currentTile || !currentTile->CheckCurrentPosCanComplete()) return false;
  // currentTile is emptied before the piece is completed, so a later DiscardChunk cannot throw
  // away a placed piece.
  std::exchange(currentTile, nullptr)->CompleteChunk();
  return true;
}

Tween ChunkObjCtrl::GetChunkMoveAni(Vec2 start, Action onfinish) {
  canMoveOffsetAni = false;
  if (!currentTile) {
    onfinish();
    return {};
  }
  const auto move = [this](Vec2 point) { SetPosOnScreenPos(point); };
  // The first leg lasts 0.15 seconds, the delay after which the strip shows the cell's icon again;
  // change both together.
  m_flyBack =
      Sequence(this)
          .Append(TweenValue(this, start, startDrag_pos, 0.15f, move).SetEase(Ease::InSine))
          .Append(
              TweenValue(this, startDrag_pos, startDrag_pos + kOutOfSight, 0.1f, move).SetEase(Ease::Linear))
          .OnComplete(std::move(onfinish));
  return m_flyBack;
}

void ChunkObjCtrl::DiscardChunk() {
  m_flyBack.Kill();
  canMoveOffsetAni = false;
  if (IChunkObject* piece = std::exchange(currentTile, nullptr)) piece->DiscardChunk();
}

void ChunkObjCtrl::SetPosOnScreenPos(Vec2 point) {
  if (currentTile) currentTile->SetPosOnScreenPos(point);
}

}  // namespace hueloom
