#include "engine/render/graphics.h"

#include <bit>

#include "engine/render/device.h"
#include "engine/render/shader_program.h"

namespace hueloom {
namespace {

Material* CopyMaterial() {
  static Ref<Material> material;
  if (!material) material = Material::Create("Engine/Copy");
  return material.get();
}

}  // namespace

void Graphics::Clear(Color color) {
  Device::Clear(RenderTexture::Active(), color, true);
}

void Graphics::DrawQuad(Material* material, int pass, const Rect& area, Texture* mainTexture) {
  DrawCall draw;
  draw.mesh = Mesh::Quad();
  draw.material = material;
  draw.mainTexture = mainTexture;
  draw.localToWorld[0].x = 2 * area.width;
  draw.localToWorld[1].y = 2 * area.height;
  draw.localToWorld[3] = Vec4(2 * area.x + area.width - 1, 2 * area.y + area.height - 1, 0, 1);
  Device::Draw(RenderTexture::Active(), Mat4(1), std::span(&draw, 1), pass);
}

void Graphics::DrawMesh(Mesh* mesh, Material* material, const Mat4& objectToClip) {
  const DrawCall draw{.mesh = mesh, .material = material};
  Device::Draw(RenderTexture::Active(), objectToClip, std::span(&draw, 1));
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  const ActiveTargetScope scope(destination);
  DrawQuad(material ? material : CopyMaterial(), pass, {0, 0, 1, 1}, source);
}

void Graphics::Prepare(Material* material, int pass, RenderTexture* target, Vec2i sampledSize) {
  if (!material) material = CopyMaterial();
  Shader* shader = material->shader();
  const ShaderProgram* program = shader ? shader->Program(pass, material->keywords()) : nullptr;
  if (!program) return;
  // Of a texture's size, the driver's code depends only on whether each side is a power of two.
  const auto side = [](int length) { return std::has_single_bit(static_cast<unsigned>(length)) ? 1 : 3; };
  const TemporaryTexture standIn(side(sampledSize.x), side(sampledSize.y));
  const Ref<Material> copy = Material::Copy(*material);
  for (const ShaderProgram::Uniform& uniform : program->uniforms()) {
    if (uniform.kind == ShaderProgram::Kind::Sampler) copy->SetTexture(uniform.id, standIn.get());
  }
  // The driver builds its code before the empty scissor leaves out every pixel.
  const DrawCall draw{.mesh = Mesh::Quad(), .material = copy, .scissor = Rect{0, 0, 0, 0}};
  Device::Draw(target, Mat4(1), std::span(&draw, 1), pass);
  Destroy(copy);
}

}  // namespace hueloom
