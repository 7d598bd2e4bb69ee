/*
 * Turns two storage events, a full disk and the start of a spell of failed saves, into messages
 * shown on the next frame.
 */
#include "app/storage/file_io_error_listener.h"

#include "app/data/data_helper.h"
#include "app/storage/file_util.h"
#include "app/storage/save_spell.h"
#include "bridge/sdk_manager.h"
#include "engine/core/time.h"
#include "framework/core/coroutine_controller.h"
#include "views/common/panel_common_tip_view.h"

namespace hueloom {
namespace {

constexpr char kCannotSaveText[] = "Oops! Your progress can't be saved right now. We'll keep trying.";

}  // namespace

void FileIOErrorListener::OnInit() {
  FileUtil::onDiskFullErrorMessageReceived.Add(this, &FileIOErrorListener::OnDiskFullErrorMessageReceived);
  SaveSpell::onBegun.Add(this, &FileIOErrorListener::OnSavesFailing);
}

void FileIOErrorListener::OnSavesFailing() {
  // Play goes on, and each later save tries again.
  CoroutineController::DelayDoActionNextFrame([] { Panel_CommonTipView::ShowView(kCannotSaveText, 0); });
}

void FileIOErrorListener::OnDiskFullErrorMessageReceived() {
  // With the starting values -1 and 10, a report at second 5 is dropped (6 <= 10) and one at
  // second 12 is shown. The wait is then 70 seconds, so second 82 is still dropped and second 83
  // is shown.
  if (Time::time() - m_lastMessageTime <= m_coolDown) return;
  m_lastMessageTime = Time::time();
  m_coolDown += 60;
  CoroutineController::DelayDoActionNextFrame([] {
    SDKManager::Instance()->ShowSystemMsgWindow(
        "", DataHelper::GetLocalizationText("Oops! Storage is not enough. Please clear your cache."));
  });
}

}  // namespace hueloom
