/*
 * Renders a piece's silhouette into a small texture, blurs it, and draws it beside the piece at an
 * offset that follows m_lift. Show makes the texture, Land slides the shadow in but keeps the
 * texture, and Hide frees it. MakeDraw reads the center and size that Show stored, so the drawn
 * square matches the rendered one.
 */
#include "jigsaw/effects/chunk_lift_shadow.h"

#include "engine/render/graphics.h"
#include "engine/scene/transform.h"
#include "jigsaw/effects/pjigsaw_ao_camera.h"

namespace hueloom {
namespace {

constexpr int kTextureSize = 96;
constexpr int kBlurIterations = 3;
// In board units.
constexpr float kBlurStep = 0.04f;
constexpr float kMargin = 0.25f;
constexpr Vec2 kLiftedOffset{0.05f, -0.22f};
constexpr Vec2 kLandedOffset{0, -0.06f};

Material* ShapeMaterial() {
  static Ref<Material> material;
  if (!material) material = Material::Create("Jigsaw_poly/Silhouette");
  return material;
}

}  // namespace

void ChunkLiftShadow::Show(Mesh* topMesh) {
  m_landing.Kill();
  m_lift = 1;
  // A piece lifted again before Hide keeps its blurred shape; just the landing is stopped and the
  // offset reset.
  if (m_shape) return;
  const Bounds& bounds = topMesh->bounds();
  // One board unit in the parent's local units. At a parent scale of 0.5 it is 2, so the margins
  // add 2 * 0.25 * 2 = 1 to the size. The lower bound avoids a division by zero.
  const float boardUnit = 1 / std::max(std::abs(transform()->parent()->localScale().x), 1e-4f);
  m_center = bounds.center;
  m_size = std::max(bounds.size().x, bounds.size().y) + 2 * kMargin * boardUnit;
  m_shape = RenderTexture::Create(kTextureSize, kTextureSize);
  const ActiveTargetScope scope(m_shape);
  // Maps the square around the center to -1..1 and flattens depth: with m_size 4 the factor is
  // 0.5, and a point 2 from the center lands on the edge.
  const Vec3 toClip(Vec2(2 / m_size), 0);
  Graphics::DrawMesh(topMesh, ShapeMaterial(), ComposeMatrix(-m_center * toClip, kNoRotation, toClip));
  // Turns the step into texels: with boardUnit 1 and m_size 1.92 it is 0.04 / 1.92 * 96 = 2.
  BlurShadow(m_shape, m_shape, kBlurStep * boardUnit / m_size * kTextureSize, kBlurIterations);
  SetEnabled(true);
}

void ChunkLiftShadow::Prepare() const {
  const Vec2i shape(kTextureSize, kTextureSize);
  {
    const TemporaryTexture target(1, 1);
    Graphics::Prepare(ShapeMaterial(), 0, target.get(), shape);
  }
  PrepareBlurShadow(shape, false);
  Graphics::Prepare(sharedMaterial, 0, nullptr, shape);
}

void ChunkLiftShadow::Land(float seconds) {
  m_landing.Kill();
  m_landing = TweenValue(this, m_lift, 0, seconds, [this](float lift) { m_lift = lift; }).SetRealTime();
}

void ChunkLiftShadow::Hide() {
  m_landing.Kill();
  // The null left behind is what makes the next Show render a new shape.
  Destroy(std::exchange(m_shape, nullptr));
  SetEnabled(false);
}

void ChunkLiftShadow::OnDestroy() {
  MeshRenderer::OnDestroy();
  Destroy(m_shape);
}

DrawCall ChunkLiftShadow::MakeDraw() const {
  DrawCall draw = MeshRenderer::MakeDraw();
  const float worldPerUnit = transform()->parent()->parent()->lossyScale().x;
  draw.mainTexture = m_shape;
  draw.localToWorld *= ComposeMatrix(m_center, kNoRotation, Vec3(m_size));
  // Added to the translation after the other transforms, so the shadow falls in the same world
  // direction however the piece is turned. Halfway through a landing the offset is (0.025, -0.14)
  // board units.
  draw.localToWorld[3] += Vec4(Lerp(kLandedOffset, kLiftedOffset, m_lift) * worldPerUnit, 0, 0);
  return draw;
}

}  // namespace hueloom
