/*
 * Builds three tool buttons and ties their visibility to the puzzle's events. The strip starts
 * hidden, appears when a puzzle has finished initialising, and goes again before completion, on
 * exit or when a playback is started. The same init event delivers the puzzle's progress, which
 * Finish needs along with the board controller.
 */
#include "framework/debug/panel_test.h"

#include "engine/kit/kit.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/pjigsaw_response.h"

namespace hueloom {
namespace {

using namespace kit;

const UIResPathAttribute<Panel_Test> kWindow("UI/Prefabs/_Test/Panel_Test");

// Developers' tools are not translated.
Node Tool(std::string_view label) {
  return Box(theme::kInk, 48).Size(220, 96).Clickable().Add({Value(label, theme::kSmallSize, theme::kCard)});
}

}  // namespace

void Panel_Test::BuildLayout(RectTransform* root) {
  Node tools = Column({
      Tool("Finish").As("finishTestBtn", finishTestBtn),
      Tool("Playback").As("playbackBtn", playbackBtn),
      Tool("AO").As("btn_AO", btn_AO),
  });
  // The whole column is kept as one object, so switching it off hides all three buttons.
  tools.At(Anchor::UpperLeft, 30, 760).As("toolsInGameView", toolsInGameView);
  Root(root->sceneObject()).Add({SafeArea({tools})});
}

void Panel_Test::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup;
  property.allowBecomeTopWindow = false;
}

void Panel_Test::OnInit() {
  namespace hub = PJigsawResponse::Jigsaw;
  hub::onPJigsawInitFinish.Add(this, [this](const PJigsawInitFinishArgs& args) {
    // Held weakly, so the panel does not keep a finished puzzle's data alive.
    m_progress = args.runtimeData;
    toolsInGameView->SetActive(true);
  });
  hub::onPJigsawPreCompleted.Add(this, &Panel_Test::HideTools);
  hub::onPJigsawExit.Add(this, &Panel_Test::HideTools);
  finishTestBtn->onClick.Add(this, &Panel_Test::Finish);
  playbackBtn->onClick.Add(this, &Panel_Test::Playback);
  btn_AO->onClick.Add(this, &Panel_Test::SwitchShadows);
  HideTools();
}

void Panel_Test::Finish() {
  PJigsawController* const board = PJigsawController::Instance();
  // The lock keeps the progress alive until the loop is done; if it or the board is already gone,
  // nothing happens.
  const std::shared_ptr<IPJigsawRuntimeData> progress = m_progress.lock();
  if (!board || !progress) return;
  // Walks a copy, because completing a chunk may change the list of remaining ones during the
  // loop.
  for (const RuntimeChunkInfo& chunk : std::vector(progress->RemainChunks())) {
    board->CompleteChunkByHint(chunk.chunkID);
  }
}

void Panel_Test::Playback() {
  PJigsawController* const board = PJigsawController::Instance();
  if (!board) return;
  board->JigsawPlayback();
  HideTools();
}

void Panel_Test::SwitchShadows() {
  if (PJigsawController* board = PJigsawController::Instance()) {
    // The new state is derived from the object itself, so there is no separate flag to fall out of
    // step.
    board->aoObj->SetActive(!board->aoObj->activeSelf());
  }
}

}  // namespace hueloom
