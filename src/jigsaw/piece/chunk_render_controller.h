#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "jigsaw/board/board_singleton.h"

namespace hueloom {

class ChunkObject;

// A hidden copy of a piece's top face, for its thumbnail.
class ChunkRenderObject : public Component {
 public:
  Ref<SceneObject> meshRootObj;
  Ref<MeshRenderer> topObj;
  Ref<MeshRenderer> footObj;  // The same shape just below, which gives the thumbnail its thickness.
  int chunkId = -1;
  int chunkNumber = -1;

  void Create(const ChunkObject& piece);
  // Centres the face in `area`, where its longer side takes 90 % of the width.
  void AdaptRenderBounds(const Bounds& area);
};

// Draws single pieces of the open puzzle into textures, for the piece strip.
class ChunkRenderController : public BoardSingleton<ChunkRenderController> {
 public:
  Ref<Camera> renderCam;
  const Template* renderChunkTemplate = nullptr;
  Ref<Transform> chunkHolder;
  Ref<MeshRenderer> renderBoundsObj;

  void InitChunks(const std::vector<Ref<ChunkObject>>& pieces, Texture* colorTexture);
  // Replaces the contents of `texture` with the piece on a transparent ground, in straight alpha. Does
  // nothing for an unknown piece.
  void RenderChunk(int chunkID, RenderTexture* texture);
  void OnExitJigsaw();

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  Bounds m_RenderBounds;
  Ref<Material> m_ChunkTopMat;
  Ref<Material> m_footMat;
  std::unordered_map<int, Ref<ChunkRenderObject>> m_ChunkRenderObjectDic;
};

}  // namespace hueloom
