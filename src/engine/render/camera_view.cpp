#include "engine/render/camera_view.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/render/device.h"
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
}

std::optional<uint64_t> CameraView::Fingerprint() const {
  if (m_filter) return std::nullopt;
  Digest digest;
  digest.Add(m_size, m_worldToClip, m_clearFlags, m_background);
  for (const DrawCall& draw : m_draws) {
    digest.Add(draw.mesh->revision(), draw.firstIndex, draw.indexCount, draw.localToWorld,
               draw.scissor.value_or(Rect{0, 0, -1, -1}));
    Shader* shader = draw.material->shader();
    for (int pass = 0; pass < shader->passCount(); ++pass) {
      const ShaderProgram* program = shader->Program(pass, draw.material->keywords());
      digest.Add(reinterpret_cast<std::uintptr_t>(program));
      if (program) AddUniforms(*program, draw, digest);
    }
  }
  return digest.value();
}

void CameraView::Draw() const {
  if (!m_filter) return DrawUnfiltered(m_target);
  const TemporaryTexture image(static_cast<int>(m_size.x), static_cast<int>(m_size.y),
                               UsesDepthOrStencil() ? 24 : 0);
  DrawUnfiltered(image.get());
  m_filter->OnRenderImage(image.get(), m_target);
}

void CameraView::DrawUnfiltered(RenderTexture* target) const {
  using enum Camera::ClearFlags;
  Device::Clear(target, m_clearFlags == SolidColor ? std::optional(m_background) : std::nullopt,
                m_clearFlags != Nothing && UsesDepthOrStencil());
  Device::Draw(target, m_worldToClip, m_draws);
}

bool CameraView::UsesDepthOrStencil() const {
  return std::ranges::any_of(
      m_draws, [](const DrawCall& draw) { return draw.material->shader()->source().UsesDepthOrStencil(); });
}

}  // namespace hueloom
