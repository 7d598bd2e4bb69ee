/*
 * Runs the opening of a puzzle as a chain: StartJigsaw loads the files, the loader's callback
 * starts the StartBoard routine, and that brings in the scene if needed, switches the cameras and
 * hands the data to the board. Progress and failures go out through CallInitProgressEvent.
 * m_JigsawDataLoader stands for the loading stage and m_boardStart for the building stage, so
 * StopLoading and ExitJigsaw each cut off a different one.
 */
#include "jigsaw/pjigsaw_game_controller.h"

#include "account/sync/as_data_sync.h"
#include "engine/scene/scene.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/camera/main_camera_ctrl.h"
#include "jigsaw/camera/pjigsaw_camera.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "jigsaw/data/pjigsaw_data_loader.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "jigsaw/pjigsaw_define.h"

namespace hueloom {

using Phase = PJigsawInitProcessArgs::Phase;

void PJigsawGameController::StartJigsaw(const std::string& picNameID, bool useRecordData) {
  StopLoading();
  CallInitProgressEvent(true, 0, Phase::LoadingData);
  LoadJigsawData(picNameID, [this, picNameID, useRecordData](Bytes data, Bytes image) {
    // A start that is already building runs on until the new files are here, and is replaced only
    // then.
    m_boardStart.Stop();
    m_boardStart = StartRoutine(StartBoard(picNameID, std::move(data), std::move(image), useRecordData));
  });
}

void PJigsawGameController::LoadJigsawData(const std::string& picNameID,
                                           std::function<void(Bytes data, Bytes image)> onFinish) {
  const auto onLoaded = [this, onFinish = std::move(onFinish)] {
    // Empties the member before going on, so that StopLoading finds nothing to abort, while the
    // local pointer keeps the loader and its results alive to the end.
    const std::shared_ptr<PJigsawDataLoader> loaded = std::exchange(m_JigsawDataLoader, nullptr);
    if (!loaded->ResultBytes_J() || !loaded->ResultBytes_JPIC()) {
      return CallInitProgressEvent(false, 1, Phase::LoadDataFailed);
    }
    onFinish(*loaded->ResultBytes_J(), *loaded->ResultBytes_JPIC());
  };
  const auto onProgress = [this](float progress) {
    CallInitProgressEvent(false, progress, Phase::LoadingData);
  };
  // Held here too, because it may finish inside the call.
  const auto loader = m_JigsawDataLoader = std::make_shared<PJigsawDataLoader>(picNameID);
  loader->Load(Bind(this, onLoaded), Bind(this, onProgress));
}

void PJigsawGameController::StopLoading() {
  if (const auto loader = std::exchange(m_JigsawDataLoader, nullptr)) loader->Abort();
}

// The parameters are taken by value because the routine outlives its caller: a reference could
// dangle after the first co_await.
Routine PJigsawGameController::StartBoard(std::string picNameID, Bytes data, Bytes image,
                                          bool useRecordData) {
  CallInitProgressEvent(false, 1, Phase::ProcessingData);
  co_await NextFrame();
  // Leaving a puzzle hides the board and does not destroy it, so the scene is loaded only when
  // there is none yet.
  if (!PJigsawController::Instance()) {
    Scene::LoadNow(PJigsawDefine::kScene, SceneLoadMode::Additive);
    co_await NextFrame();
  }
  SetSceneCameraToJigsaw();
  const auto record = useRecordData ? PJigsawUtil::LoadRecordData(picNameID) : std::nullopt;
  const auto onBuilt = [this, picNameID](bool success) {
    if (success) return;
    PJigsawDataLoader::DiscardDownloads(picNameID);
    PJigsawController::Instance()->ResetData();
    PJigsawController::Instance()->Hide();
    CallInitProgressEvent(false, 1, Phase::ProcessDataFailed);
  };
  PJigsawController* board = PJigsawController::Instance();
  board->Show();
  // The record lives in this routine, so the pointer is good only until the routine ends. Null
  // means a start without saved progress.
  board->StartJigsaw(picNameID, std::move(data), std::move(image), record ? &*record : nullptr,
                     Bind(this, onBuilt));
}

void PJigsawGameController::ExitJigsaw() {
  m_boardStart.Stop();
  // Read while the board still has its picture and progress, since the upload below depends on
  // both.
  const std::string changedPicture = GetNeedUpdateCurrentPicNamdID();
  if (PJigsawController* board = PJigsawController::Instance()) {
    board->ExitJigsaw();
    board->Hide();
  }
  SetSceneCameraToNormal();
  PJigsawResponse::Jigsaw::onPJigsawExit.Raise({});
  if (changedPicture.empty()) return;
  if (const auto entry = PJigsawDataHelper::GetMyJigsawPic(changedPicture)) {
    ASDataSync::Instance()->UploadMyPic({entry});
  }
}

std::string PJigsawGameController::GetNeedUpdateCurrentPicNamdID() const {
  const PJigsawController* board = PJigsawController::Instance();
  // Without a board or without runtime data nothing counts as changed, so this can be asked when
  // no puzzle is open.
  const bool changed = board && board->GetRuntimeData() && board->GetRuntimeData()->IsPlayProgressChanged();
  return changed ? board->CurrentPicNameID() : "";
}

void PJigsawGameController::SetSceneCameraToJigsaw() {
  if (PJigsawCamera* rig = PJigsawCamera::Instance()) rig->EnableCamera();
  if (MainCameraCtrl* normal = MainCameraCtrl::Instance()) normal->DisableCamera();
}

void PJigsawGameController::SetSceneCameraToNormal() {
  if (PJigsawCamera* rig = PJigsawCamera::Instance()) rig->DisableCamera();
  if (MainCameraCtrl* normal = MainCameraCtrl::Instance()) normal->EnableCamera();
}

void PJigsawGameController::CallInitProgressEvent(bool isOnStart, float progress, Phase phase) {
  PJigsawResponse::Jigsaw::onPJigsawInitProcess.Raise(
      {.isOnStart = isOnStart, .progress = progress, .phase = phase});
}

}  // namespace hueloom
