#include "app/storage/file_io_error_listener.h"

#include "app/data/data_helper.h"
#include "app/storage/file_util.h"
#include "bridge/sdk_manager.h"
#include "engine/core/time.h"
#include "framework/core/coroutine_controller.h"

namespace hueloom {

void FileIOErrorListener::OnInit() {
  FileUtil::onDiskFullErrorMessageReceived.Add(this, &FileIOErrorListener::OnDiskFullErrorMessageReceived);
}

void FileIOErrorListener::OnDiskFullErrorMessageReceived() {
  if (Time::time() - m_lastMessageTime <= m_coolDown) return;
  m_lastMessageTime = Time::time();
  m_coolDown += 60;
  CoroutineController::DelayDoActionNextFrame([] {
    SDKManager::Instance()->ShowSystemMsgWindow(
        "", DataHelper::GetLocalizationText("Oops! Storage is not enough. Please clear your cache."));
  });
}

}  // namespace hueloom
