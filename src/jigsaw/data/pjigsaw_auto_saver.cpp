/*
 * Saves the open board's record as pieces are placed: one board signal arms it, one disarms it,
 * and each placement in between saves only if 20 seconds have passed since arming or since the
 * last save made here.
 */
#include "jigsaw/data/pjigsaw_auto_saver.h"

#include "engine/core/time.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/pjigsaw_response.h"

namespace hueloom {
namespace {

constexpr double kSaveInterval = 20;

}  // namespace

void PJigsawAutoSaver::OnWake() {
  PJigsawResponse::Jigsaw::onPJigsawInitFinish.Add(this, &PJigsawAutoSaver::OnPJigsawInitFinish);
  PJigsawResponse::Jigsaw::onPJigsawExit.Add(this, &PJigsawAutoSaver::OnPJigsawExit);
  PJigsawResponse::Jigsaw::onChunkCompleted.Add(this, &PJigsawAutoSaver::OnChunkCompleted);
}

void PJigsawAutoSaver::OnPJigsawInitFinish() {
  m_IsStart = true;
  // Arming counts as a save, so a piece placed 5 seconds after it is not yet written.
  m_LastSaveTime = Time::time();
}

void PJigsawAutoSaver::OnChunkCompleted() {
  // With a last save at 100, a piece placed at 119 is skipped and one at 120 saves. No timer runs,
  // so without a placement nothing is written here.
  if (!m_IsStart || Time::time() - m_LastSaveTime < kSaveInterval) return;
  m_LastSaveTime = Time::time();
  if (auto* board = PJigsawController::Instance()) board->SaveRecordData(true);
}

}  // namespace hueloom
