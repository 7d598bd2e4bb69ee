#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/scene/template.h"
#include "jigsaw/board/board_singleton.h"
#include "jigsaw/board/glow_groups.h"
#include "jigsaw/board/guide_masks.h"
#include "jigsaw/board/param_info.h"
#include "jigsaw/piece/i_chunk_object.h"
#include "jigsaw/pjigsaw_response.h"

namespace hueloom {

class ChunkCreator_FromConfig;
class ChunkObject;
class Material;
class MeshRenderer;
class PJigsawDragCtrl;
class PJigsawFinishRenderCamera;
class PJigsawFlowLight;
class Texture2D;
struct ChunkObjectData;
struct PJigsawRecordData;

// The board of the open puzzle, in the board scene. Screen positions are pixels from the bottom left. A
// chunk id that names no piece is ignored. Main thread only.
class PJigsawController : public BoardSingleton<PJigsawController> {
 public:
  enum class State { None, Processing, Ready, PreFinish, Finish };

  // Set by the scene.
  Ref<PJigsawFinishRenderCamera> finishRenderCamera;
  Ref<SceneObject> lightObj;
  Vec2 renderSize{10, 10};
  Ref<Transform> root;
  Ref<Transform> chunkHolder;
  Ref<Transform> chunkAreaMaskHolder;
  Ref<SceneObject> bgPicBottomObj;
  Ref<SceneObject> bgPicObj;
  Ref<SceneObject> aoObj;
  const Template* chunkTemplate = nullptr;
  const Template* chunkAreaMaskTemplate = nullptr;
  Ref<Material> srcChunkTopMaterial;
  Ref<Material> srcChunkSideMaterial;
  Ref<Material> srcChunkTopPickUpMaterial;
  Ref<Material> srcChunkSidePickUpMaterial;
  Ref<PJigsawFlowLight> flowLightRenderer;

  // Empty while no puzzle is open.
  std::optional<ParamInfo> paramInfo;

  const std::string& CurrentPicNameID() const { return m_PicNameID; }
  State CurrentState() const { return m_State; }
  std::shared_ptr<IPJigsawRuntimeData> GetRuntimeData() const { return m_RuntimeData; }
  Texture2D* GetJigsawMainTexture() const { return m_ColorTex; }
  // By ascending number.
  const std::vector<Ref<ChunkObject>>& allChunks() const { return m_AllChunkList; }
  ChunkObject* FindChunk(int chunkID) const;

  // Builds the board from the two puzzle files; `recordData` may be null. Ignored, without a call of
  // `onFinish`, unless the state is None. After a failure the caller has to call ResetData.
  void StartJigsaw(const std::string& picNameID, Bytes jigsawDataBytes, Bytes jigsawImageBytes,
                   const PJigsawRecordData* recordData, std::function<void(bool)> onFinish);
  void ExitJigsaw();
  // Also cancels a build or a finish that is under way.
  void ResetData();
  void Show();
  void Hide();

  // Lifts a piece at `screenPos`. Null for a piece that is placed.
  IChunkObject* SpawnChunk(int chunkID, Vec2 screenPos);
  // The same for the first piece that is not placed.
  IChunkObject* SpawnTest(Vec2 screenPos);
  void CompleteChunk(ChunkObject* chunkObj, bool playCompleteEff);
  void CompleteChunkByHint(int chunkID);
  void DiscardChunk(ChunkObject* chunkObj);
  void ShowChunkAtCompletePos(ChunkObject* chunkObj, bool enableAO);
  void CheckOverlayRender();

  // Finds only pieces that are not placed, by their slots.
  ChunkObject* GetChunkInScreenPos(Vec2 screenPos) const;
  Vec3 ScreenPosToWorldPos(Vec2 screenPos) const;
  Vec2 WorldPosToScreenPos(Vec3 worldPos) const;
  // Where the piece's number is; the middle of the screen for an unknown piece.
  Vec2 GetChunkCentexrScreenPos(int chunkID) const;
  // The unplaced piece nearest to where the player last touched the board, or -1.
  int GetCurrentViewBestNearestChunkID() const;

  void PlayGuideScaleTween(Action onFinish, float scale);
  // False, and `onFinish` is not called, for a piece without a number label.
  bool PlayGuideFocusScaleTween(int chunkID, Action onFinish, float scale);
  void PlayHintResetScaleTween(Action onFinish);
  void TweenFlowLight();
  // A graphic with the shader "Jigsaw_poly/GuideDim" has a hole over each masked slot.
  void SetGuideMask(int chunkID);
  void RemoveGuideMask(int chunkID) { m_guideMasks.Remove(chunkID); }
  void RemoveAllGuideMask() { m_guideMasks.RemoveAll(); }
  void SetChunkNumberShowEnable(bool isEnable);
  void SetAllowCtrl(bool allowCtrl);

  // The saves do nothing unless a board is built.
  void SaveRecordData(bool checkDirtyFlag = true);
  void DoSavePlayData(bool checkDirtyFlag, bool savePicIfNeed);
  void SavePlayData() { DoSavePlayData(true, true); }
  void MarkRecordDataDirty();

  // Starts the finish when the board is ready and nothing is left to place: after the last piece, or for a
  // board that opened with every piece placed. Nothing otherwise, so the finish runs once a board.
  void CheckFinishAll();

  // For developers: shows the pieces one after another, without placing them.
  void JigsawPlayback();

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  using CompleteType = ChunkCompletedArgs::CompleteType;

  void Build(ChunkCreator_FromConfig& creator, const PJigsawRecordData& record);
  void CreateChunkObjects();
  void RemoveAllChunks();
  void SetupBg();
  void SetupMaterials();
  void SetupChunksExtraInfo();
  void PrepareEffects() const;
  // A record of another cut is set aside, and the board starts afresh.
  void ApplyRecordData(const PJigsawRecordData& record);
  Routine AnnounceBuilt(std::function<void(bool)> onFinish);

  void PutDown(ChunkObject& chunk, bool enableAO);
  void RecordPlacement(ChunkObject& chunk, CompleteType type);
  void OnChunkSettled(const ChunkObject& chunk, CompleteType type);
  void OnLongPress(Vec2 screenPos);

  bool IsBuilt() const { return m_State != State::None && m_State != State::Processing; }
  bool IsFinishAll() const { return m_RuntimeData->RemainChunksCount() == 0; }
  Routine FinishProcess();
  Routine DoJigsawPlayback();

  State m_State = State::None;
  std::string m_PicNameID;
  // PJigsawUtil::CutOf the puzzle on the board.
  std::string m_Cut;
  // Lives for as long as the build that it stands for is wanted.
  std::unique_ptr<Object> m_pendingBuild;
  Ref<Material> m_BgPicMat;
  Ref<Texture2D> m_ColorTex;
  Ref<Texture2D> m_BgTex;
  std::vector<std::shared_ptr<const ChunkObjectData>> m_ChunkObjectDataList;
  std::vector<Ref<ChunkObject>> m_AllChunkList;
  std::shared_ptr<PJigsawRuntimeData> m_RuntimeData;
  GlowGroups m_glowGroups;
  GuideMasks m_guideMasks;
  bool m_SaveDataDirtyFlag = false;
  bool m_SaveRecordDirtyFlag = false;
  Ref<PJigsawDragCtrl> m_DragCtrl;
  RoutineHandle m_PlaybackCoroutine;
};

}  // namespace hueloom
