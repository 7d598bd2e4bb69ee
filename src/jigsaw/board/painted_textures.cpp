#include "jigsaw/board/painted_textures.h"

#include "app/storage/file_helper.h"
#include "engine/application/system_info.h"
#include "framework/util/texture_helper.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/camera/pjigsaw_finish_render_camera.h"
#include "net/pictures/cache/data_cache_manager.h"

namespace hueloom {
namespace {

constexpr int kHighSize = 1024;
constexpr int kLowSize = 400;

Texture2D* CreatePaintedTexture(const PJigsawController& board) {
  if (!board.finishRenderCamera->CanRender()) {
    return TextureHelper::RenderTextureToTexture2D_UseSizeMip(board.GetJigsawMainTexture(), kHighSize,
                                                              kHighSize);
  }
  const bool hadShadow = board.aoObj->activeSelf();
  board.aoObj->SetActive(false);
  Texture2D* photograph = board.finishRenderCamera->RenderPic(kHighSize, kHighSize);
  board.aoObj->SetActive(hadShadow);
  return photograph;
}

// The protection lasts until the finish view has had time to ask for the texture.
void Store(const std::string& picNameID, PicTextureType type, Texture2D* texture, float protectedSeconds) {
  if (!texture) return;
  FileHelper::SavePaintedTexture(picNameID, type, PicAspectType::Normal, texture);
  // Saved, it is only drawn from now on, so its pixels need not stay in memory.
  texture->Apply(true);
  const auto entry =
      DataCacheManager::Instance()->CacheTexture(picNameID, type, PicAspectType::Normal, texture, true);
  if (!entry) return Destroy(texture);
  entry->SetProtectedTime(protectedSeconds);
  entry->Release();
}

}  // namespace

void SavePaintedTextures(const PJigsawController& board) {
  // The photograph stands beside the board for a moment (its pixels, their copy on the GPU and the target
  // that halves it: 9 MiB), so what lies free in the heap goes back first.
  SystemInfo::ReturnFreeMemory();
  Texture2D* high = CreatePaintedTexture(board);
  Texture2D* low = TextureHelper::RenderTextureToTexture2D_UseSizeMip(high, kLowSize, kLowSize);
  Store(board.CurrentPicNameID(), PicTextureType::Paint_Low, low, 3);
  Store(board.CurrentPicNameID(), PicTextureType::Paint_High, high, 2);
}

}  // namespace hueloom
