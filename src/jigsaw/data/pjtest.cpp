/*
 * Polls typed letters and the pointer in Update, and carries at most one test piece, m_heldChunk,
 * until a click places or discards it.
 */
#include "jigsaw/data/pjtest.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/input/pjigsaw_drag_ctrl.h"
#include "jigsaw/pjigsaw_game_controller.h"

namespace hueloom {
namespace {

bool WasTyped(const char* letters) {
  return Input::typedText().find_first_of(letters) != std::string::npos;
}

}  // namespace

void PJTest::Update() {
  if (WasTyped("aA")) PJigsawGameController::Instance()->StartJigsaw("pj_1", true);
  PJigsawController* board = PJigsawController::Instance();
  if (!board) return;
  if (WasTyped("dD")) board->GetComponent<PJigsawDragCtrl>()->TweenResetView();
  if (WasTyped("zZ") && !m_heldChunk) m_heldChunk = board->SpawnTest(Input::pointerPosition());
  if (m_heldChunk) CarryChunk();
}

void PJTest::CarryChunk() {
  // Moved first, so that the slot check below judges the position under the pointer in this frame.
  m_heldChunk->SetPosOnScreenPos(Input::pointerPosition());
  const Touch* mouse = Input::FindTouch(Input::kMouseFinger);
  const bool clicked = mouse && mouse->phase == TouchPhase::Began;
  if (clicked && (Input::isLeftControlHeld() || m_heldChunk->CheckCurrentPosCanComplete())) {
    // The member is emptied before the call, so the next Update no longer carries this piece and Z
    // can pick up another.
    std::exchange(m_heldChunk, nullptr)->CompleteChunk();
  } else if (Input::WasPressed(Key::RightButton)) {
    std::exchange(m_heldChunk, nullptr)->DiscardChunk();
  }
}

}  // namespace hueloom
