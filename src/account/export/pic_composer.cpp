/*
 * Puts several pictures on one white canvas, two to a row. Each picture is loaded outside the
 * cache, drawn into place and destroyed at once, so one source is held at a time. Two temporaries
 * take turns as source and target, and the last one drawn is copied into the result.
 */
#include "account/export/pic_composer.h"

#include "engine/render/render_texture.h"
#include "framework/util/texture_helper.h"
#include "net/pictures/loading/picture_loader.h"

namespace hueloom {
namespace {

// Six pictures give 1600 by 2400, or 800 by 1200 without high resolution. A single picture is 1024
// square either way.
Vec2i CanvasSize(bool highResolution, int count) {
  if (count == 1) return {1024, 1024};
  const Vec2i size = count == 2   ? Vec2i(2048, 1024)
                     : count == 4 ? Vec2i(2048, 2048)
                                  : Vec2i(1600, count / 2 * 800);
  return highResolution ? size : size / 2;
}

}  // namespace

Texture2D* PicComposer::CreateComposedTex(bool highResolution, const std::vector<std::string>& picNameIDs) {
  const int count = static_cast<int>(picNameIDs.size());
  if (count == 0) return nullptr;
  const Vec2i size = CanvasSize(highResolution, count);
  const auto side = static_cast<float>(size.x) / std::min(count, kColumnCount);

  // Each picture is laid over what the last pass drew.
  RenderTexture* drawn = RenderTexture::GetTemporary(size.x, size.y);
  RenderTexture* next = RenderTexture::GetTemporary(size.x, size.y);
  TextureHelper::SafeBlit(Texture2D::White(), drawn);
  for (int i = 0; i < count; ++i) {
    Texture2D* const picture = PictureLoader::LoadPictureImmediateNotCache(
        picNameIDs[i], PicTextureType::Paint_High, PicAspectType::Normal);
    if (!picture) continue;
    // Rows count from 1 because y runs upwards: on a 2048 canvas picture 2 has cell (0, 2), so it
    // starts at y = 2048 - 2 * 1024 = 0, the bottom row.
    const Vec2 cell(i % kColumnCount, i / kColumnCount + 1);
    TextureHelper::RenderPattern(next, drawn, picture, {cell.x * side, size.y - cell.y * side, side, side});
    std::swap(drawn, next);
    Destroy(picture);
  }
  Texture2D* const composed = TextureHelper::CreateFromRT(drawn, size.x, size.y);
  RenderTexture::ReleaseTemporary(drawn);
  RenderTexture::ReleaseTemporary(next);
  return composed;
}

}  // namespace hueloom
