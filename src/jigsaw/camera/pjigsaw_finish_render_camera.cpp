#include "jigsaw/camera/pjigsaw_finish_render_camera.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "formats/jigsaw_meta_data.h"
#include "framework/util/texture_helper.h"
#include "jigsaw/board/pjigsaw_controller.h"

namespace hueloom {

void PJigsawFinishRenderCamera::SetData(const JigsawFinishRenderCameraData& data) {
  transform()->SetLocalPosition(data.localPosition.ToVec3());
  transform()->SetLocalEulerAngles(data.localEulerAngles.ToVec3());
  m_CanRender = true;
}

Ref<Texture2D> PJigsawFinishRenderCamera::RenderPic(int width, int height) {
  // The board draws in order and tests no depth, so the film needs none. It is taken once a board, so it
  // goes as soon as it is read, before the photograph is drawn (and so sent to the GPU) for its smaller copy,
  // rather than waiting in the pool or for the end of the frame beside the photograph and the board.
  Ref<RenderTexture> film = RenderTexture::Create(width, height);
  Camera* camera = GetComponent<Camera>();
  camera->orthographicSize = PJigsawController::Instance()->renderSize.y / 2 * transform()->lossyScale().y;
  camera->targetTexture = film;
  camera->Render();
  camera->targetTexture = nullptr;
  Ref<Texture2D> photograph = TextureHelper::CreateFromRT(film.get(), width, height, TextureFormat::RGB24);
  DestroyImmediate(film);
  // Its storage too, which the driver would keep for a while after the passes that drew into it.
  Texture2D::LetDeletedStorageGo();
  return photograph;
}

}  // namespace hueloom
