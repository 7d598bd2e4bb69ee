/*
 * Waits for the picture's image file, decodes it, renders it at 1024 by 1024, and then saves the
 * texture and hands it to the cache. The wait polls once a frame; missing bytes, a failed parse, a
 * failed decode or a failed render all end in false.
 */
#include "jigsaw/data/pjigsaw_paint_pic_recover.h"

#include "app/storage/file_helper.h"
#include "engine/render/texture.h"
#include "formats/jigsaw_data_parser.h"
#include "framework/util/texture_helper.h"
#include "net/pictures/cache/data_cache_manager.h"

namespace hueloom {
namespace {

constexpr int kPaintedSize = 1024;
// Long enough for the view that asked to pick the texture up.
constexpr float kProtectedSeconds = 3;

}  // namespace

void PJigsawPaintPicRecover::Load(std::function<void(bool)> onFinish) {
  if (!m_IsDisposed) StartRoutineOn(this, DoLoad(std::move(onFinish)));
}

void PJigsawPaintPicRecover::Dispose() {
  m_IsDisposed = true;
  m_JPICLoader.Abort();
  // An aborted loader counts as done, so a routine left running would go on to report false.
  // Stopping it is what keeps the callback silent.
  StopRoutinesOn(this);
}

Routine PJigsawPaintPicRecover::DoLoad(std::function<void(bool)> onFinish) {
  m_JPICLoader.Load();
  while (!m_JPICLoader.IsDone()) co_await NextFrame{};
  const std::optional<Bytes>& bytes = m_JPICLoader.ResultBytes();
  const bool success = bytes && ProcessData(*bytes);
  if (onFinish) onFinish(success);
}

bool PJigsawPaintPicRecover::ProcessData(ByteView bytes) const {
  const std::optional<JigsawImageData> picture = JigsawDataParser::ToJigsawImageData(bytes);
  if (!picture) return false;

  const Ref<Texture2D> source = Texture2D::Create(2, 2, TextureFormat::RGB24);
  Texture2D* painted = nullptr;
  if (source->LoadImage(picture->imageBytes, true)) {
    painted = TextureHelper::RenderTextureToTexture2D_UseSizeMip(source, kPaintedSize, kPaintedSize);
  }
  // Needed only for the render, and destroyed before the test below so that a failure does not
  // leave it behind.
  Destroy(source);
  if (!painted) return false;

  FileHelper::SavePaintedTexture(m_PicNameID, PicTextureType::Paint_High, PicAspectType::Normal, painted);
  const auto cache = DataCacheManager::Instance()->CacheTexture(m_PicNameID, PicTextureType::Paint_High,
                                                                PicAspectType::Normal, painted, true);
  // The protection is set before this method's own hold is released, so the texture is covered
  // without a gap.
  cache->SetProtectedTime(kProtectedSeconds);
  cache->Release();
  return true;
}

}  // namespace hueloom
