#include "engine/render/camera_view.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_program.h"
#include "engine/scene/scene_object.h"

namespace hueloom {
namespace {

class Digest {
 public:
  // The values must have no padding.
  template <class... T>
  void Add(const T&... values) {
    (m_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }
  uint64_t value() const { return std::hash<std::string>()(m_bytes); }

 private:
  std::string m_bytes;
};

void AddUniforms(const ShaderProgram& program, const DrawCall& draw, Digest& digest) {
  for (const ShaderProgram::Uniform& uniform : program.uniforms()) {
    if (uniform.kind == ShaderProgram::Kind::Sampler) {
      digest.Add(uniform.TextureFor(draw)->revision());
    } else if (uniform.kind == ShaderProgram::Kind::Matrix) {
      digest.Add(uniform.MatrixFor(draw));
    } else {
      digest.Add(uniform.VectorFor(draw));
    }
  }
}

// A backdrop pays for itself once what it saves the vertex stage outweighs a full-screen copy.
constexpr size_t kIndicesWorthKeeping = 12000;
// Frames that a backdrop is kept while nothing at the bottom stays still, as during a zoom.
constexpr int kIdleFramesKept = 120;

size_t IndexCount(const DrawCall& draw) {
  const size_t available = draw.mesh->indices().size();
  return draw.firstIndex >= available ? 0 : std::min<size_t>(draw.indexCount, available - draw.firstIndex);
}

}  // namespace

void CameraView::Announce(Camera& camera) {
  const Ref<Camera> alive(&camera);
  camera.onPreCull.Raise();
  if (alive) camera.onPreRender.Raise();
}

CameraView::CameraView(const Camera& camera)
    : m_target(camera.targetTexture.get()),
      m_size(camera.pixelSize()),
      m_worldToClip(camera.projectionMatrix() * camera.worldToCameraMatrix()),
      m_clearFlags(camera.clearFlags),
      m_background(camera.backgroundColor) {
  ImageFilter* filter = camera.GetComponent<ImageFilter>();
  if (filter && dynamic_cast<Component&>(*filter).enabled()) m_filter = filter;

  for (DrawSource* source : DrawSource::Visible()) source->Submit(camera, m_draws);
  std::erase_if(
      m_draws, [](const DrawCall& draw) { return !draw.mesh || !draw.material || !draw.material->shader(); });
  std::ranges::stable_sort(m_draws, {}, [](const DrawCall& draw) {
    return std::tuple(draw.sortingOrder, draw.queue, -draw.distance);
  });
  for (const DrawCall& draw : m_draws) {
    Digest digest;
    digest.Add(draw.mesh->revision(), draw.firstIndex, draw.indexCount, draw.localToWorld,
               draw.scissor.value_or(Rect{0, 0, -1, -1}));
    Shader* shader = draw.material->shader();
    for (int pass = 0; pass < shader->passCount(); ++pass) {
      const ShaderProgram* program = shader->Program(pass, draw.material->keywords());
      digest.Add(reinterpret_cast<std::uintptr_t>(program));
      if (program) AddUniforms(*program, draw, digest);
    }
    m_drawDigests.push_back(digest.value());
  }
  using enum Camera::ClearFlags;
  if (!m_target && !m_filter && m_clearFlags == SolidColor) m_backdrop = &camera.m_backdrop;
}

std::optional<uint64_t> CameraView::Fingerprint() const {
  if (m_filter) return std::nullopt;
  return ViewDigest(m_draws.size());
}

uint64_t CameraView::ViewDigest(size_t drawCount) const {
  Digest digest;
  digest.Add(m_size, m_worldToClip, m_clearFlags, m_background);
  for (size_t i = 0; i < drawCount; ++i) digest.Add(m_drawDigests[i]);
  return digest.value();
}

void CameraView::Draw() const {
  if (!m_filter) return DrawUnfiltered(m_target);
  const TemporaryTexture image(static_cast<int>(m_size.x), static_cast<int>(m_size.y),
                               UsesDepthOrStencil(m_draws) ? 24 : 0);
  DrawUnfiltered(image.get());
  m_filter->OnRenderImage(image.get(), m_target);
}

void CameraView::DrawUnfiltered(RenderTexture* target) const {
  if (m_backdrop && DrawOverBackdrop(target)) return;
  using enum Camera::ClearFlags;
  Device::Clear(target, m_clearFlags == SolidColor ? std::optional(m_background) : std::nullopt,
                m_clearFlags != Nothing && UsesDepthOrStencil(m_draws));
  Device::Draw(target, m_worldToClip, m_draws);
}

// The backdrop is drawn from the draws at the bottom that are as they were in the last frame drawn, and
// it serves for as long as they stay so. It starts from the camera's clear, so it ends below the first draw
// that needs depth or stencil.
bool CameraView::DrawOverBackdrop(RenderTexture* target) const {
  Camera::Backdrop& backdrop = *m_backdrop;
  const std::vector<uint64_t> last = std::exchange(backdrop.lastDraws, m_drawDigests);
  const bool current = backdrop.image && backdrop.image->size() == m_size &&
                       backdrop.covered <= m_draws.size() && ViewDigest(backdrop.covered) == backdrop.key;
  if (!current) {
    const size_t unchanged = std::ranges::mismatch(m_drawDigests, last).in1 - m_drawDigests.begin();
    size_t covered = 0;
    size_t indices = 0;
    for (; covered < unchanged; ++covered) {
      if (UsesDepthOrStencil(std::span(&m_draws[covered], 1))) break;
      indices += IndexCount(m_draws[covered]);
    }
    if (indices < kIndicesWorthKeeping) {
      if (backdrop.image && ++backdrop.idleFrames >= kIdleFramesKept) {
        Destroy(std::exchange(backdrop.image, nullptr).get());
      }
      backdrop.covered = 0;
      return false;
    }
    if (!backdrop.image || backdrop.image->size() != m_size) {
      Destroy(backdrop.image.get());
      backdrop.image = RenderTexture::Create(static_cast<int>(m_size.x), static_cast<int>(m_size.y));
      backdrop.image->SetFilterMode(FilterMode::Point);
      backdrop.image->SetWrapMode(WrapMode::Clamp);
    }
    Device::Clear(backdrop.image, m_background, false);
    Device::Draw(backdrop.image, m_worldToClip, std::span(m_draws).first(covered));
    backdrop.covered = covered;
    backdrop.key = ViewDigest(covered);
  }
  backdrop.idleFrames = 0;
  const std::span<const DrawCall> rest = std::span(m_draws).subspan(backdrop.covered);
  Device::Clear(target, std::nullopt, UsesDepthOrStencil(rest));
  Graphics::Blit(backdrop.image, target);
  Device::Draw(target, m_worldToClip, rest);
  return true;
}

bool CameraView::UsesDepthOrStencil(std::span<const DrawCall> draws) {
  return std::ranges::any_of(
      draws, [](const DrawCall& draw) { return draw.material->shader()->source().UsesDepthOrStencil(); });
}

}  // namespace hueloom
