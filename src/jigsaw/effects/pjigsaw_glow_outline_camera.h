#pragma once

#include "engine/render/draw_list.h"
#include "jigsaw/camera/pjigsaw_camera.h"

namespace hueloom {

class ChunkOutline;

// Draws the outlines that are showing into a texture and gives them a halo. Costs nothing while none shows.
class PJigsawGlowOutlineCamera : public BoardAlignedCamera, public ImageFilter {
 public:
  int iterations = 1;  // How often the image is halved: each time doubles the halo's reach.
  Shader* iterateShader = nullptr;
  Color globalColor = Color::Black();
  float intensity = 1;
  float exposure = 1;

  void Enable();
  void Disable();
  bool IsEnable() const { return m_IsEnable && camera()->enabled(); }
  // An outline has come or gone: the camera is switched in the next frame if that changes whether it draws.
  void OnOutlinesChanged() const;
  void SetGlobalColor(Color color);
  void ApplyGlobalColor() const;
  // Has ready, while the board loads, every draw of a glow like `outline`'s, which would
  // otherwise stall the first frame that shows one.
  void Prepare(const ChunkOutline& outline) const;
  RenderTexture* GetRT() const { return m_RT; }

 private:
  void OnWake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  // Whether an outline has come or gone since its camera was last switched.
  bool NeedsSwitch() const;
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
  // Its texture is made as a glow starts and goes as the last glow ends.
  void LetTextureGo();

  Ref<RenderTexture> m_RT;
  Ref<Material> m_Mat;
  bool m_IsEnable = false;
};

// Beside the board's camera: lays the glow over its image.
class PJigsawGlowOutlinePostEffect : public Component, private DrawSource {
 public:
  Shader* shader = nullptr;

  // See PJigsawGlowOutlineCamera::Prepare.
  void Prepare() const;

 private:
  void OnWake() override { m_Mat = Material::Create(shader); }
  void OnEnable() override { SetVisible(true); }
  void OnDisable() override { SetVisible(false); }
  void OnDestroy() override { Destroy(m_Mat); }
  void Submit(const Camera& camera, DrawList& draws) override;

  Ref<Material> m_Mat;
};

}  // namespace hueloom
