/*
 * Turns immediate draws into single DrawCalls for Device, aimed at the active render texture. Blit
 * makes its destination active, then draws a quad over all of it; Prepare has the driver build a
 * pass's code beforehand.
 */
#include "engine/render/graphics.h"

#include "engine/render/device.h"
#include "engine/render/driver_needs.h"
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
  // Moves the quad's origin to the area's centre, from 0..1 to clip space's -1..1: x 0.5 and width
  // 0.5 give 1 + 0.5 - 1 = 0.5, the middle of the right half.
  draw.localToWorld[3] = Vec4(2 * area.x + area.width - 1, 2 * area.y + area.height - 1, 0, 1);
  Device::Draw(RenderTexture::Active(), Mat4(1), std::span(&draw, 1), pass);
}

void Graphics::DrawMesh(Mesh* mesh, Material* material, const Mat4& objectToClip) {
  const DrawCall draw{.mesh = mesh, .material = material};
  Device::Draw(RenderTexture::Active(), objectToClip, std::span(&draw, 1));
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  // DrawQuad takes its target from RenderTexture::Active(), so the scope must outlive the call.
  const ActiveTargetScope scope(destination);
  DrawQuad(material ? material : CopyMaterial(), pass, {0, 0, 1, 1}, source);
}

void Graphics::Prepare(Material* material, int pass, RenderTexture* target, Vec2i sampledSize) {
  if (!material) material = CopyMaterial();
  Shader* shader = material->shader();
  // The same lookup as in Device::Draw, by pass and keywords.
  const ShaderProgram* program = shader ? shader->Program(pass, material->keywords()) : nullptr;
  if (program) DriverNeeds::BuildDrawCode(*program, *material, pass, target, sampledSize);
}

}  // namespace hueloom
