/*
 * Builds the board from a puzzle's two files, takes its pieces through lifting, placing and
 * discarding, and runs the finish. StartJigsaw has the files processed, and Build then makes
 * pieces, labels, background and materials before it applies the saved record. A placement is
 * counted at once in RecordPlacement and reported again by OnChunkSettled when its animation is
 * over. The pieces' completed flags and the runtime data have to change together: lookups go by
 * the flags, the finish by the runtime count. ResetData leads back to None from every state.
 */
#include "jigsaw/board/pjigsaw_controller.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/kit/theme.h"
#include "jigsaw/board/painted_textures.h"
#include "jigsaw/board/pjigsaw_number_controller.h"
#include "jigsaw/camera/pjigsaw_camera.h"
#include "jigsaw/camera/pjigsaw_finish_render_camera.h"
#include "jigsaw/data/chunk_creator_from_config.h"
#include "jigsaw/data/pjigsaw_record_data.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "jigsaw/effects/chunk_lift_shadow.h"
#include "jigsaw/effects/pjigsaw_ao_camera.h"
#include "jigsaw/effects/pjigsaw_flow_light.h"
#include "jigsaw/input/pjigsaw_drag_ctrl.h"
#include "jigsaw/piece/chunk_batch.h"
#include "jigsaw/piece/chunk_effect.h"
#include "jigsaw/piece/chunk_object.h"
#include "jigsaw/piece/chunk_render_controller.h"
#include "jigsaw/piece/pjigsaw_material_set.h"
#include "jigsaw/pjigsaw_define.h"

namespace hueloom {
namespace {

namespace hub = PJigsawResponse::Jigsaw;
using Materials = PJigsawMaterialSet;

// A background with a border is this much larger than the picture.
constexpr float kBorderScale = 275.0f / 256;
constexpr float kGuideZoomSeconds = 0.5f;
constexpr float kFinishPauseSeconds = 0.5f;
constexpr float kPlaybackStepSeconds = 0.1f;

PJigsawNumberController& Numbers() {
  return *PJigsawNumberController::Instance();
}

PJigsawCamera& Cameras() {
  return *PJigsawCamera::Instance();
}

ParamInfo ParamsOf(const ChunkCreator_FromConfig& creator) {
  return {.imageWidth = creator.m_ImageWidth,
          .imageHeight = creator.m_ImageHeight,
          .chunkSideThickness = creator.m_SideThickness,
          .chunkSideOffset = creator.m_SideOffset,
          .sideTopColor = creator.m_SideTopColor,
          .sideBottomColor = creator.m_SideBottomColor,
          .isBorderBg = creator.m_IsBorderBg,
          .glowIterations = creator.m_glowIterations,
          .glowGlobalColor = creator.m_glowGlobalColor,
          .glowIntensity = creator.m_glowIntensity,
          .glowExposure = creator.m_glowExposure,
          .glowGroupDatas = creator.m_ChunkGlowGroupDatas};
}

// The seams close, so that what is left, and photographed, is the picture.
void MeltSeams(const Object* owner) {
  // The tween belongs to the board, so the Tweens::Kill in ResetData ends it too. It lasts exactly
  // as long as the pause in FinishProcess.
  const auto setSeam = [](float seam) { Materials::chunkTopMat->SetFloat("_Seam", seam); };
  TweenValue(owner, 1.0f, 0, kFinishPauseSeconds, setSeam);
}

}  // namespace

void PJigsawController::OnWake() {
  BoardSingleton::OnWake();
  // The board sets textures, colours and the seam on these materials, so it works on copies and
  // leaves the scene's source materials as they were.
  Materials::chunkTopMat = Material::Copy(*srcChunkTopMaterial);
  Materials::chunkSideMat = Material::Copy(*srcChunkSideMaterial);
  Materials::chunkTopMat_PickUp = Material::Copy(*srcChunkTopPickUpMaterial);
  Materials::chunkSideMat_PickUp = Material::Copy(*srcChunkSidePickUpMaterial);
  m_BgPicMat = bgPicObj->GetComponent<MeshRenderer>()->material();
  m_DragCtrl = GetComponent<PJigsawDragCtrl>();
  m_DragCtrl->onLongPress.Add(this, &PJigsawController::OnLongPress);
}

void PJigsawController::OnDestroy() {
  // The callback bound to this object uses the board, so it has to be cut off before the board is
  // gone.
  m_pendingBuild.reset();
  Materials::Dispose();
}

void PJigsawController::Show() {
  root->sceneObject()->SetActive(true);
}

void PJigsawController::Hide() {
  root->sceneObject()->SetActive(false);
}

ChunkObject* PJigsawController::FindChunk(int chunkID) const {
  for (ChunkObject* chunk : m_AllChunkList) {
    if (chunk->Data().chunkId == chunkID) return chunk;
  }
  return nullptr;
}

void PJigsawController::StartJigsaw(const std::string& picNameID, Bytes jigsawDataBytes,
                                    Bytes jigsawImageBytes, const PJigsawRecordData* recordData,
                                    std::function<void(bool)> onFinish) {
  if (m_State != State::None) return;
  m_State = State::Processing;
  m_PicNameID = picNameID;
  // Read before the bytes are moved into the creator below; afterwards they are no longer there to
  // read.
  m_Cut = PJigsawUtil::CutOf(jigsawDataBytes);
  m_pendingBuild = std::make_unique<Object>();
  const auto creator =
      std::make_shared<ChunkCreator_FromConfig>(std::move(jigsawDataBytes), std::move(jigsawImageBytes));
  // The record is copied because the caller's pointer need not last until the callback. A null one
  // becomes an empty record, which places nothing and names no cut. The creator is captured as a
  // plain pointer, so the callback does not itself keep it alive.
  const auto onProcessed = [this, creator = creator.get(), onFinish = std::move(onFinish),
                            record = recordData ? *recordData : PJigsawRecordData()](bool success) {
    // The state stays Processing here, so another StartJigsaw is ignored until ResetData has run.
    if (!success) return onFinish(false);
    Build(*creator, record);
    // The routine waits a frame before it calls onFinish, so the pre-finish event below reaches
    // its listeners first.
    StartRoutine(AnnounceBuilt(onFinish));
    hub::onPJigsawInitPreFinish.Raise({m_PicNameID, m_RuntimeData});
  };
  creator->Process(Bind(m_pendingBuild.get(), onProcessed));
}

// The order of the steps matters. Labels have to exist before the effects take their positions and
// before the record hides some of them; pieces have to exist before glow groups and record look
// them up by id. InitData comes after the record, when the completed flags are set.
void PJigsawController::Build(ChunkCreator_FromConfig& creator, const PJigsawRecordData& record) {
  m_ChunkObjectDataList = creator.m_ChunkObjectDatas;
  paramInfo = ParamsOf(creator);
  m_BgTex = creator.TakeBgTexture();
  m_ColorTex = creator.TakeColorTexture();
  if (const auto& pose = creator.m_JigsawData->metaData->finishRenderCameraData)
    finishRenderCamera->SetData(*pose);

  CreateChunkObjects();
  // Sorted only for the labels, after the pieces were made from the same list; the pieces have an
  // order of their own, by number. Being stable, the sort leaves entries of equal sortOrder as
  // they came.
  std::ranges::stable_sort(m_ChunkObjectDataList, {}, &ChunkObjectData::sortOrder);
  Numbers().CreateNumbers(m_ChunkObjectDataList);
  SetupBg();
  // IsBuilt is true from here on, but m_RuntimeData is null until it is made below, so no step in
  // between may save or call IsFinishAll.
  m_State = State::Ready;
  SetupMaterials();
  m_glowGroups.SetupGlowChunks(*this);
  PrepareEffects();
  SetupChunksExtraInfo();

  m_RuntimeData = std::make_shared<PJigsawRuntimeData>();
  ApplyRecordData(record);
  m_RuntimeData->InitData(m_AllChunkList);
  lightObj->SetActive(true);
  aoObj->SetActive(true);
  ChunkRenderController::Instance()->InitChunks(m_AllChunkList, m_ColorTex);
}

void PJigsawController::PrepareEffects() const {
  // While the loading screen shows, so that the first lift and placement do not stall their frames.
  if (m_AllChunkList.empty()) return;
  // One piece stands for all of them, hence the check for an empty list before front().
  const ChunkObject& chunk = *m_AllChunkList.front();
  chunk.liftShadow->Prepare();
  chunk.chunkEffect->Prepare();
  PJigsawCamera::Instance()->aoCamera->Prepare(*chunk.aoRenderer);
}

// The function is taken by value because the routine outlives the call that starts it. A ResetData
// during the frame of waiting stops the routine, and then neither onFinish nor the event comes.
Routine PJigsawController::AnnounceBuilt(std::function<void(bool)> onFinish) {
  co_await NextFrame();
  onFinish(true);
  hub::onPJigsawInitFinish.Raise(
      {m_PicNameID, m_RuntimeData, m_glowGroups.CheckHaveFinishedChunkNotGlow(m_AllChunkList)});
  Log::Info("PJigsaw Init Finish");
}

void PJigsawController::CreateChunkObjects() {
  RemoveAllChunks();
  for (const auto& data : m_ChunkObjectDataList) {
    auto* chunk = chunkTemplate->Instantiate<ChunkObject>(chunkHolder->sceneObject());
    chunk->SetChunkObjectData(data);
    chunk->AttachMaterial(false);
    chunk->SetShadow(false, true);
    chunk->ApplyData();
    chunk->MarkCompletePos();
    // Pieces start hidden. Lifting, a hint or the saved record shows them.
    chunk->Hide();
    m_AllChunkList.emplace_back(chunk);
  }
  std::ranges::stable_sort(m_AllChunkList, {}, [](const ChunkObject* chunk) { return chunk->Data().number; });
  ChunkFaceRenderer::OnRestingMayChange();
}

void PJigsawController::RemoveAllChunks() {
  // The member list is emptied before the loop, so whatever runs while a piece is deactivated sees
  // no pieces instead of a list half torn down.
  for (const ChunkObject* chunk : std::exchange(m_AllChunkList, {})) {
    // At once, so that no piece lands, or is picked, in what remains of the frame.
    chunk->sceneObject()->SetActive(false);
    Destroy(chunk->sceneObject());
  }
  ChunkFaceRenderer::OnRestingMayChange();
  m_guideMasks.RemoveAll();
}

void PJigsawController::SetupBg() {
  const bool bordered = paramInfo->isBorderBg;
  bgPicBottomObj->SetActive(!bordered);
  // At the default render size of 10, a bordered background is 10 * 275 / 256, about 10.74 units
  // wide, and one without a border is 10. The border thus lies outside the area of the picture.
  bgPicObj->transform()->SetLocalScale(Vec3(renderSize * (bordered ? kBorderScale : 1), 1));
  m_BgPicMat->SetMainTexture(m_BgTex);
  m_BgPicMat->SetColor("_Color", Color::White());
  m_BgPicMat->SetColor("_Under", bordered ? theme::kBoard : theme::kCard);
  if (bordered) flowLightRenderer->SetMask(m_BgTex);
}

void PJigsawController::SetupMaterials() {
  for (Material* top : {Materials::chunkTopMat, Materials::chunkTopMat_PickUp})
    top->SetMainTexture(m_ColorTex);
  // MeltSeams left this at 0 if a board was finished before, and the material is shared from one
  // board to the next.
  Materials::chunkTopMat->SetFloat("_Seam", 1);
  for (Material* side : {Materials::chunkSideMat, Materials::chunkSideMat_PickUp}) {
    side->SetColor("_TopColor", paramInfo->sideTopColor);
    side->SetColor("_BottomColor", paramInfo->sideBottomColor);
  }
}

void PJigsawController::SetupChunksExtraInfo() {
  for (const ChunkObject* chunk : m_AllChunkList) {
    if (const PJigsawNumberItem* label = Numbers().GetNumItem(chunk->Data().chunkId)) {
      // The label's position is converted into the piece's own space, so it holds wherever the
      // piece is moved later. Both have to be in place by now.
      chunk->chunkEffect->Set(chunk->transform()->InverseTransformPoint(label->transform()->position()));
    }
  }
}

void PJigsawController::ApplyRecordData(const PJigsawRecordData& record) {
  const std::vector<int>& finishedTiles = record.finishedTiles;
  // A record of an earlier build does not say its cut; a piece that the puzzle lacks tells it then.
  const auto stranger = std::ranges::find_if(finishedTiles, [this](int id) { return !FindChunk(id); });
  // A record without a cut is judged by its ids alone. If it lists 3 and 90 and the puzzle has no
  // piece 90, the whole record is set aside, and piece 3 is not placed either.
  const bool isOtherCut = !record.cut.empty() && record.cut != m_Cut;
  if (isOtherCut || stranger != finishedTiles.end()) {
    // The iterator is dereferenced only in the second branch: when the cuts differ, every id may
    // still be known and stranger may be the end.
    Log::Warning("PJigsawController: the record of {0} {1}; it is set aside and the picture starts afresh",
                 m_PicNameID,
                 isOtherCut ? "was kept for another cut"
                            : fmt::format("names piece {0}, which the puzzle does not have", *stranger));
    PJigsawUtil::SetRecordDataAside(m_PicNameID);
    // The progress that the gallery shows is the old cut's until the board is saved.
    MarkRecordDataDirty();
    return;
  }
  // The set makes each lookup cheap and swallows duplicate ids. Since the loop walks the pieces,
  // they enter the runtime data by ascending number and not in the order of the record.
  const std::unordered_set<int> placed(finishedTiles.begin(), finishedTiles.end());
  for (ChunkObject* chunk : m_AllChunkList) {
    if (!placed.contains(chunk->Data().chunkId)) continue;
    chunk->Show();
    chunk->SetAOEnable(true);
    chunk->SetIsCompleted(true);
    m_RuntimeData->AddFinishChunk(*chunk);
    Numbers().HideNumber(chunk->Data().chunkId);
  }
}

void PJigsawController::ExitJigsaw() {
  // Saved first, because the reset clears the id and the runtime data that a save needs. An exit
  // during PreFinish is reported as unfinished, and no picture is taken.
  DoSavePlayData(false, false);
  ResetData();
}

// What could still call back goes first: the pending build, the routines and the tweens all work
// on pieces and materials that are taken apart below. The state becomes None last, so StartJigsaw
// is refused until everything is cleared.
void PJigsawController::ResetData() {
  m_pendingBuild.reset();
  StopAllRoutines();
  Tweens::Kill(this);
  Numbers().RemoveAllNumbers();
  ChunkRenderController::Instance()->OnExitJigsaw();
  finishRenderCamera->DoReset();
  RemoveAllChunks();
  m_glowGroups.Clear();
  m_ChunkObjectDataList.clear();
  paramInfo.reset();
  // The materials outlive the puzzle, so they let go of its textures before those are destroyed.
  for (Material* material : {m_BgPicMat, Materials::chunkTopMat, Materials::chunkTopMat_PickUp}) {
    material->SetMainTexture(nullptr);
  }
  Destroy(std::exchange(m_BgTex, nullptr));
  Destroy(std::exchange(m_ColorTex, nullptr));
  Cameras().DisableSubCameras();
  Cameras().aoCamera->DoReset();
  m_RuntimeData.reset();
  m_PicNameID.clear();
  m_Cut.clear();
  m_SaveDataDirtyFlag = m_SaveRecordDirtyFlag = false;
  m_DragCtrl->DoReset();
  lightObj->SetActive(false);
  flowLightRenderer->DoReset();
  m_State = State::None;
}

IChunkObject* PJigsawController::SpawnChunk(int chunkID, Vec2 screenPos) {
  ChunkObject* chunk = FindChunk(chunkID);
  if (!chunk || chunk->IsCompleted()) return nullptr;
  // No piece is created here: the one made with the board, hidden until now, is shown and moved.
  chunk->Show();
  chunk->SetPosOnScreenPos(screenPos);
  chunk->PickUp();
  return chunk;
}

IChunkObject* PJigsawController::SpawnTest(Vec2 screenPos) {
  // IsBuilt has to be asked first, as the runtime data is null without a board. The second test
  // guarantees that front() has an element.
  if (!IsBuilt() || IsFinishAll()) return nullptr;
  return SpawnChunk(m_RuntimeData->RemainChunks().front().chunkID, screenPos);
}

// The piece counts as placed while it is still travelling, so a save or a second call in the
// meantime already sees it so. The look of a resting piece, the effect and the settled event wait
// for the arrival.
void PJigsawController::CompleteChunk(ChunkObject* chunkObj, bool playCompleteEff) {
  if (!IsBuilt() || chunkObj->IsCompleted()) return;
  chunkObj->MoveToCompletePos([this, chunkObj, playCompleteEff] {
    PutDown(*chunkObj, true);
    Numbers().HideNumber(chunkObj->Data().chunkId);
    if (playCompleteEff) chunkObj->chunkEffect->PlayCompleteEff();
    OnChunkSettled(*chunkObj, CompleteType::Normal);
  });
  RecordPlacement(*chunkObj, CompleteType::Normal);
}

void PJigsawController::CompleteChunkByHint(int chunkID) {
  ChunkObject* chunk = FindChunk(chunkID);
  if (!chunk || chunk->IsCompleted()) return;
  // The piece stands in its slot from the start and only its popup is animated, so ambient
  // occlusion is left off until that ends.
  ShowChunkAtCompletePos(chunk, false);
  Numbers().HideNumber(chunkID);
  chunk->TweenPopup([this, chunk] {
    chunk->SetAOEnable(true);
    OnChunkSettled(*chunk, CompleteType::ByHint);
  });
  RecordPlacement(*chunk, CompleteType::ByHint);
}

// The flag, the runtime data and the dirty marks are all set before the event, so a listener that
// saves or asks for progress finds this piece included. The finish check comes last: listeners
// hear of the final piece before they hear that the board is about to complete.
void PJigsawController::RecordPlacement(ChunkObject& chunk, CompleteType type) {
  chunk.SetIsCompleted(true);
  m_RuntimeData->OnCompleteChunk(chunk);
  MarkRecordDataDirty();
  hub::onChunkCompleted.Raise({m_PicNameID, chunk.Data().chunkId, type});
  CheckFinishAll();
}

// The glow check lights outlines as well as answering. It goes by flags that were set before the
// animation: if A and B form a group and both are counted before A settles, A's report already
// lights the group, and B's lights it again.
void PJigsawController::OnChunkSettled(const ChunkObject& chunk, CompleteType type) {
  hub::onChunkCompletedFinish.Raise({.picNameID = m_PicNameID,
                                     .chunkID = chunk.Data().chunkId,
                                     .isTriggerGlow = m_glowGroups.CheckShowChunkGlowOutline(chunk),
                                     .completeType = type,
                                     .haveFinishedAllGlow = m_glowGroups.CheckHaveFinishedAllGlowGroup(),
                                     .isPartOfGlow = m_glowGroups.IsPartOfGlowGroup(chunk)});
}

void PJigsawController::DiscardChunk(ChunkObject* chunkObj) {
  if (chunkObj->IsCompleted()) return;
  // Even hidden, the piece has to return to its slot, because GetCurrentViewBestNearestChunkID
  // measures the distance to where unplaced pieces lie.
  PutDown(*chunkObj, false);
  chunkObj->Hide();
}

void PJigsawController::ShowChunkAtCompletePos(ChunkObject* chunkObj, bool enableAO) {
  PutDown(*chunkObj, enableAO);
  chunkObj->Show();
}

// Takes back what lifting changed: position, shadow, material and overlay. Placed, discarded and
// hinted pieces all come through here, and only ambient occlusion differs between them.
void PJigsawController::PutDown(ChunkObject& chunk, bool enableAO) {
  chunk.SetPosToCompletePos();
  chunk.SetAOEnable(enableAO);
  chunk.SetShadow(false, true);
  chunk.AttachMaterial(false);
  chunk.SetOverlayRender(false);
}

void PJigsawController::CheckOverlayRender() {
  // Asks all pieces and not just the one that changed, since another may still need the overlay
  // camera.
  const bool needed = std::ranges::any_of(m_AllChunkList, &ChunkObject::IsRenderOverlay);
  needed ? Cameras().overlayCamera->Enable() : Cameras().overlayCamera->Disable();
}

ChunkObject* PJigsawController::GetChunkInScreenPos(Vec2 screenPos) const {
  const auto hit = MeshCollider::Raycast(Cameras().mainCamera->ScreenPointToRay(screenPos),
                                         Layers::Mask(PJigsawDefine::kLayer));
  return hit ? hit->collider->GetComponentInParent<ChunkObject>() : nullptr;
}

void PJigsawController::OnLongPress(Vec2 screenPos) {
  if (const ChunkObject* chunk = GetChunkInScreenPos(screenPos)) {
    hub::onChunkLongPress.Raise({chunk->Data().chunkId, chunk->IsCompleted()});
  }
}

Vec3 PJigsawController::ScreenPosToWorldPos(Vec2 screenPos) const {
  const Ray ray = Cameras().mainCamera->ScreenPointToRay(screenPos);
  if (std::abs(ray.direction.z) < 1e-6f) return Vec3(0);
  // Where the ray meets the plane z = 0. From z = -10 with a direction whose z is 0.8, the
  // distance is 10 / 0.8 = 12.5. A ray parallel to the plane was sorted out above, as the division
  // would blow up; a plane behind the ray gives the origin too.
  const float distance = -ray.origin.z / ray.direction.z;
  return distance > 0 ? ray.GetPoint(distance) : Vec3(0);
}

Vec2 PJigsawController::WorldPosToScreenPos(Vec3 worldPos) const {
  return Cameras().mainCamera->WorldToScreenPoint(worldPos);
}

Vec2 PJigsawController::GetChunkCentexrScreenPos(int chunkID) const {
  const PJigsawNumberItem* label = Numbers().GetNumItem(chunkID);
  return label ? WorldPosToScreenPos(label->transform()->position()) : Vec2(Screen::size()) / 2.0f;
}

int PJigsawController::GetCurrentViewBestNearestChunkID() const {
  const std::optional<Vec2>& touched = m_DragCtrl->lastHandleScreenPos;
  // Before any touch, the board's own position serves as the reference.
  const Vec3 reference = touched ? ScreenPosToWorldPos(*touched) : transform()->position();
  int nearest = -1;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const ChunkObject* chunk : m_AllChunkList) {
    const float distance = glm::distance(chunk->transform()->position(), reference);
    // On equal distances the earlier piece stays, which is the one with the lower number. With
    // nothing left to place, the result remains -1.
    if (chunk->IsCompleted() || distance >= nearestDistance) continue;
    nearest = chunk->Data().chunkId;
    nearestDistance = distance;
  }
  return nearest;
}

void PJigsawController::PlayGuideScaleTween(Action onFinish, float scale) {
  m_DragCtrl->ScaleTween(scale, kGuideZoomSeconds, std::move(onFinish));
}

bool PJigsawController::PlayGuideFocusScaleTween(int chunkID, Action onFinish, float scale) {
  // Without this check the view would zoom in on the middle of the screen, which is what
  // GetChunkCentexrScreenPos returns for a piece without a label.
  if (!Numbers().GetNumItem(chunkID)) return false;
  m_DragCtrl->TweenFocusWithScaleOnScreenPos(GetChunkCentexrScreenPos(chunkID), scale, std::move(onFinish));
  return true;
}

void PJigsawController::PlayHintResetScaleTween(Action onFinish) {
  m_DragCtrl->TweenResetViewWithChunkListShow(std::move(onFinish));
}

void PJigsawController::TweenFlowLight() {
  flowLightRenderer->PlayTween();
}

void PJigsawController::SetGuideMask(int chunkID) {
  if (const ChunkObject* chunk = FindChunk(chunkID)) {
    m_guideMasks.Add(*chunk, *chunkAreaMaskTemplate, chunkAreaMaskHolder->sceneObject());
  }
}

void PJigsawController::SetChunkNumberShowEnable(bool isEnable) {
  Numbers().SetShowNumberEnable(isEnable);
}

void PJigsawController::SetAllowCtrl(bool allowCtrl) {
  m_DragCtrl->SetAllowCtrl(allowCtrl);
}

void PJigsawController::CheckFinishAll() {
  // The state is tested first because IsFinishAll reads the runtime data, which is null when no
  // board is built.
  if (m_State != State::Ready || !IsFinishAll()) return;
  m_State = State::PreFinish;
  StartRoutine(FinishProcess());
}

// Waits for the last pieces to land, closes the seams, lets a running view tween end and then
// moves the view to its final pose. Only after that is the board saved and photographed. Every
// wait is a point at which ResetData can stop the routine.
Routine PJigsawController::FinishProcess() {
  hub::onPJigsawPreCompleted.Raise({m_PicNameID});
  if (m_State != State::PreFinish) co_return;  // A listener closed the board.
  while (std::ranges::any_of(m_AllChunkList, &ChunkObject::IsInTweening)) co_await NextFrame();
  MeltSeams(this);
  // As long as the seam tween, so the seams are closed before the view moves on.
  co_await Seconds(kFinishPauseSeconds);
  while (m_DragCtrl->IsInTweening()) co_await NextFrame();
  m_DragCtrl->TweenFinish();
  // At least one frame passes before the first question, which gives the tween just requested time
  // to start.
  do {
    co_await NextFrame();
  } while (m_DragCtrl->IsInTweening());
  // Has to precede the save, which takes the pictures and reports the board as finished only in
  // this state.
  m_State = State::Finish;
  // Listeners close the board, so they are given a copy of the id.
  const PJigsawCompletedArgs completed{m_PicNameID};
  DoSavePlayData(false, true);
  hub::onPJigsawCompleted.Raise(completed);
}

void PJigsawController::MarkRecordDataDirty() {
  m_SaveDataDirtyFlag = m_SaveRecordDirtyFlag = true;
}

void PJigsawController::SaveRecordData(bool checkDirtyFlag) {
  if (!IsBuilt() || (checkDirtyFlag && !m_SaveRecordDirtyFlag)) return;
  PJigsawRecordData record{.picNameID = m_PicNameID, .cut = m_Cut};
  for (const RuntimeChunkInfo& chunk : m_RuntimeData->FinishedChunks())
    record.finishedTiles.push_back(chunk.chunkID);
  // A failed write leaves the flag set, so the next save tries again.
  m_SaveRecordDirtyFlag = !PJigsawUtil::SaveRecordData(record);
}

// Two flags are kept because the two saves succeed separately: the record may still be waiting for
// another try when the play data has been reported. With checkDirtyFlag false, an unchanged board
// is reported as well, and wasDirty tells listeners the difference.
void PJigsawController::DoSavePlayData(bool checkDirtyFlag, bool savePicIfNeed) {
  SaveRecordData(checkDirtyFlag);
  if (!IsBuilt() || (checkDirtyFlag && !m_SaveDataDirtyFlag)) return;
  // Cleared before the event, so a change that a listener makes during it marks the board dirty
  // again and is not lost.
  const bool wasDirty = std::exchange(m_SaveDataDirtyFlag, false);
  const bool finished = m_State == State::Finish;
  if (finished && savePicIfNeed) SavePaintedTextures(*this);
  // Finished only once the picture is made: until then a full record reopens, and finishes, again.
  hub::onSavePJigsawPlayData.Raise({m_PicNameID, finished, wasDirty, m_RuntimeData});
}

void PJigsawController::JigsawPlayback() {
  // A second call starts the show over instead of running two at once. In any state but Ready, the
  // call only stops it.
  m_PlaybackCoroutine.Stop();
  if (m_State == State::Ready) m_PlaybackCoroutine = StartRoutine(DoJigsawPlayback());
}

Routine PJigsawController::DoJigsawPlayback() {
  // A copy, because pieces may be placed while the playback waits between steps. At 0.1 seconds
  // each, 100 pieces take about 10 seconds.
  std::vector<RuntimeChunkInfo> order = m_RuntimeData->FinishedChunks();
  order.insert(order.end(), m_RuntimeData->RemainChunks().begin(), m_RuntimeData->RemainChunks().end());
  for (ChunkObject* chunk : m_AllChunkList) chunk->Hide();
  for (const RuntimeChunkInfo& next : order) {
    co_await Seconds(kPlaybackStepSeconds);
    // Only the look changes, not the completed flags, so the show ends with unplaced pieces
    // visible in their slots as well.
    ShowChunkAtCompletePos(FindChunk(next.chunkID), true);
  }
}

}  // namespace hueloom
