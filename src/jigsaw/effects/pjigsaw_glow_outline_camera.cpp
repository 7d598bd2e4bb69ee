/*
 * Runs the glow in two halves. The camera half watches the list of showing outlines, switches its
 * camera and texture to match in LateUpdate, and turns each rendered image into a halo by halving
 * it repeatedly and scaling it back up. The other half sits with the board's camera and submits a
 * quad that carries the finished texture. Enable only permits the glow: the camera itself runs
 * while at least one outline shows.
 */
#include "jigsaw/effects/pjigsaw_glow_outline_camera.h"

#include <utility>

#include "engine/core/frames.h"
#include "engine/input/screen.h"
#include "engine/render/graphics.h"
#include "jigsaw/effects/chunk_outline.h"
#include "jigsaw/pjigsaw_define.h"

namespace hueloom {
namespace {

enum GlowPass { kDownPass, kUpPass, kCompositePass };
constexpr int kMostLevels = 16;

}  // namespace

void PJigsawGlowOutlineCamera::OnWake() {
  BoardAlignedCamera::OnWake();
  camera()->SetEnabled(false);
  m_Mat = Material::Create(iterateShader);
}

void PJigsawGlowOutlineCamera::OnDestroy() {
  Destroy(m_RT);
  Destroy(m_Mat);
}

void PJigsawGlowOutlineCamera::Enable() {
  m_IsEnable = true;
  OnOutlinesChanged();
}

void PJigsawGlowOutlineCamera::Disable() {
  m_IsEnable = false;
  // LateUpdate returns early once the glow is disabled, so the camera and the texture have to be
  // dealt with here.
  camera()->SetEnabled(false);
  LetTextureGo();
}

void PJigsawGlowOutlineCamera::LetTextureGo() {
  // The camera lets go of the texture before it is destroyed.
  camera()->targetTexture = nullptr;
  Destroy(std::exchange(m_RT, nullptr));
}

void PJigsawGlowOutlineCamera::SetGlobalColor(Color color) {
  globalColor = color;
  ApplyGlobalColor();
}

void PJigsawGlowOutlineCamera::ApplyGlobalColor() const {
  Shader::SetGlobalColor("_JigsawGlobalOutlineColor", globalColor);
}

void PJigsawGlowOutlineCamera::Prepare(const ChunkOutline& outline) const {
  // Every pass draws into an RGBA texture, as the glow's are, and every level has the screen's shape. The
  // glow's own texture is left for its first frame, so that a board whose groups never glow holds none.
  const TemporaryTexture target(1, 1);
  const Vec2i screen = Screen::size();
  for (const MeshRenderer* renderer : {outline.outlineRendererObj.get(), outline.outlineMaskObj.get()}) {
    Graphics::Prepare(renderer->sharedMaterial, 0, target.get(), screen);
  }
  for (const int pass : {kDownPass, kUpPass, kCompositePass}) {
    Graphics::Prepare(m_Mat, pass, target.get(), screen);
  }
  PJigsawCamera::Instance()->mainCamera->GetComponent<PJigsawGlowOutlinePostEffect>()->Prepare();
}

bool PJigsawGlowOutlineCamera::NeedsSwitch() const {
  // True when camera and list disagree: the camera is on with no outline left, or off with one
  // showing.
  return m_IsEnable && camera()->enabled() == ChunkOutline::AllShowingOutlines().empty();
}

void PJigsawGlowOutlineCamera::OnOutlinesChanged() const {
  if (NeedsSwitch()) Frames::Next();
}

void PJigsawGlowOutlineCamera::LateUpdate() {
  if (!m_IsEnable) return;
  const bool showing = !ChunkOutline::AllShowingOutlines().empty();
  camera()->SetEnabled(showing);
  // A screen's worth, drawn whole in every frame that shows a glow before the board's camera samples it, so
  // between two glows it holds nothing that will be seen again.
  if (!showing && m_RT) LetTextureGo();
  if (!showing || m_RT) return;
  m_RT = camera()->targetTexture = RenderTexture::Create(Screen::width(), Screen::height());
  m_RT->SetName("JigsawOutlineRT");
}

void PJigsawGlowOutlineCamera::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
  std::vector<TemporaryTexture> levels;
  RenderTexture* larger = source;
  m_Mat->SetFloat("_Texels", 1.0f);
  // Each level is half the one before: with 3 iterations a 1080x1920 source gives 540x960, 270x480
  // and 135x240. The loop stops early when a side is below 2, as halving it would give a size of
  // 0.
  for (int level = 0; level < std::min(iterations, kMostLevels); ++level) {
    if (larger->width() < 2 || larger->height() < 2) break;
    RenderTexture* smaller = levels.emplace_back(larger->width() / 2, larger->height() / 2).get();
    Graphics::Blit(std::exchange(larger, smaller), smaller, m_Mat, kDownPass);
  }
  if (levels.empty()) return Graphics::Blit(source, destination);

  m_Mat->SetFloat("_Texels", 0.5f);
  // Goes back from the smallest level to the first, 135x240 into 270x480 and that into 540x960,
  // giving up each level once it has been read. The first level remains for the composite.
  for (; levels.size() > 1; levels.pop_back()) {
    Graphics::Blit(levels.back().get(), levels[levels.size() - 2].get(), m_Mat, kUpPass);
  }
  m_Mat->SetTexture("_SourceTex", source);
  m_Mat->SetFloat("_Intensity", intensity);
  Graphics::Blit(levels.front().get(), destination, m_Mat, kCompositePass);
}

void PJigsawGlowOutlinePostEffect::Prepare() const {
  Graphics::Prepare(m_Mat, 0, nullptr, Screen::size());
}

void PJigsawGlowOutlinePostEffect::Submit(const Camera& camera, DrawList& draws) {
  // Only the camera on this same object gets the quad, so the glow camera does not draw its own
  // result.
  if (camera.sceneObject() != sceneObject()) return;
  const PJigsawGlowOutlineCamera& glow = *PJigsawCamera::Instance()->glowOutlineCamera;
  // This also checks that the glow camera is on. LateUpdate switches it on and makes the texture
  // in the same call, so there is a texture to read past this point.
  if (!glow.IsEnable()) return;
  m_Mat->SetMainTexture(glow.GetRT());
  m_Mat->SetFloat("_Exposure", Clamp01(glow.exposure));
  draws.push_back({.mesh = Mesh::Quad(), .material = m_Mat, .sortingOrder = BoardOrder::kGlow});
}

}  // namespace hueloom
