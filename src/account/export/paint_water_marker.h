#pragma once

#include "engine/core/ref.h"
#include "engine/render/render_texture.h"
#include "framework/core/singleton.h"

namespace hueloom {

// Stamps the game's mark into the bottom right corner of a picture. Whether to is for the caller to decide.
class PaintWaterMarker : public Singleton<PaintWaterMarker> {
 public:
  bool ShouldUseWaterMark() const { return m_UseWaterMark; }

  static float GetSizeScale(int width);
  // In pixels from the bottom left.
  Rect CalcMarkPosRect(int width) const;

  void PaintOnTexture2D(Texture2D* tex) const;
  // A new texture that the caller destroys; null without a source.
  Texture2D* PaintFromRT(RenderTexture* rt) const;

 private:
  void OnInit() override;
  // A temporary that the caller releases.
  RenderTexture* Stamp(Texture* picture) const;

  Ref<Texture2D> m_WaterMarkTex;
  bool m_UseWaterMark = true;
};

}  // namespace hueloom
