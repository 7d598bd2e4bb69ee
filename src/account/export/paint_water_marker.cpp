/*
 * Draws picture and mark together into a temporary render texture, since a texture can't be drawn
 * onto itself here, and reads the result back. Both painters go through Stamp and release its
 * temporary once the pixels are copied; one overwrites its source, the other leaves it as it was.
 */
#include "account/export/paint_water_marker.h"

#include "engine/assets/assets.h"
#include "framework/util/texture_helper.h"

namespace hueloom {

void PaintWaterMarker::OnInit() {
  m_WaterMarkTex = Assets::Load<Texture2D>("Textures/_Paint/shuiyin");
}

// A width of 1536 gives 0.75; 1024 and below stay at 0.5, 2048 and above at 1.
float PaintWaterMarker::GetSizeScale(int width) {
  return std::clamp(static_cast<float>(width) / 2048, 0.5f, 1.0f);
}

// The margins, 10 pixels on the right and 1 below, don't scale with the mark.
Rect PaintWaterMarker::CalcMarkPosRect(int width) const {
  const Vec2 size = m_WaterMarkTex->size() * GetSizeScale(width);
  return {static_cast<float>(width) - 10 - size.x, 1, size.x, size.y};
}

RenderTexture* PaintWaterMarker::Stamp(Texture* picture) const {
  const Rect place = CalcMarkPosRect(picture->width());
  RenderTexture* const stamped = RenderTexture::GetTemporary(picture->width(), picture->height());
  TextureHelper::RenderPattern(stamped, picture, m_WaterMarkTex, place);
  return stamped;
}

void PaintWaterMarker::PaintOnTexture2D(Texture2D* tex) const {
  if (!tex) return;
  RenderTexture* const stamped = Stamp(tex);
  TextureHelper::LoadFromRT(tex, stamped, true);
  RenderTexture::ReleaseTemporary(stamped);
}

Texture2D* PaintWaterMarker::PaintFromRT(RenderTexture* rt) const {
  if (!rt) return nullptr;
  RenderTexture* const stamped = Stamp(rt);
  Texture2D* const result = TextureHelper::CreateFromRT(stamped, rt->width(), rt->height());
  RenderTexture::ReleaseTemporary(stamped);
  return result;
}

}  // namespace hueloom
