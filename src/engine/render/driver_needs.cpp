#include "engine/render/driver_needs.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstdlib>

#include "engine/application/system_info.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace hueloom {
namespace {

// The software rasteriser names itself first in its renderer's text, and reads its thread count from here.
constexpr std::string_view kSoftwareRenderer = "llvmpipe";
constexpr const char* kThreadsVariable = "LP_NUM_THREADS";
constexpr const char* kThreads = "4";

// A pass that keeps the rasteriser busy for a while (in a single tile, which one thread draws), and behind it
// a pass for every slot that frames use, so that each slot is taken again.
constexpr int kBusySide = 64;
constexpr int kBusyDraws = 20;
// Twice the deepest slot that was found still holding a board's storage after the finish of a first launch
// (the 8th behind a busy pass).
constexpr size_t kSlots = 16;

}  // namespace

void DriverNeeds::LimitRasteriserThreads() {
  setenv(kThreadsVariable, kThreads, 0);
}

DriverNeeds DriverNeeds::Of(std::string_view renderer) {
  if (!renderer.starts_with(kSoftwareRenderer)) return {};
  return {.trianglesPerFlush = 2048,
          .holdsDeletedStorage = true,
          .keepsUnflushedFrames = true,
          .buildsCodeAtFirstDraw = true,
          .keepsCompilerLibrary = true,
          .screenLayoutForCopies = true};
}

const DriverNeeds& DriverNeeds::current() {
  static unsigned askedIn = 0;
  static DriverNeeds needs;
  if (!Device::hasContext) {
    static const DriverNeeds kNone;
    return kNone;
  }
  if (askedIn != Device::contextSerial) {
    askedIn = Device::contextSerial;
    needs = Of(Device::name());
  }
  return needs;
}

// A pass queued while an earlier one was still being drawn goes to a later slot, which is used again only
// when as many passes are queued at once: until then it holds a deleted texture's storage, whatever is drawn
// or finished meanwhile. So the busy pass is drawn until the passes behind it did find it still drawing.
void DriverNeeds::ReleaseDeletedStorage() {
  if (!current().holdsDeletedStorage) return;
  const TemporaryTexture busy(kBusySide, kBusySide);
  const TemporaryTexture texel(1, 1);
  for (int draws = kBusyDraws; draws <= 4 * kBusyDraws; draws *= 2) {
    for (int draw = 0; draw < draws; ++draw) Graphics::Blit(Texture2D::Clear(), busy.get());
    GLsync drawing = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    for (size_t slot = 0; slot < kSlots; ++slot) {
      Graphics::Blit(Texture2D::Clear(), texel.get());
      glFlush();
    }
    // Still drawing once the last was queued: each of them went to a slot of its own.
    GLint status = GL_SIGNALED;
    glGetSynciv(drawing, GL_SYNC_STATUS, 1, nullptr, &status);
    glDeleteSync(drawing);
    if (status != GL_SIGNALED) return;
  }
}

void DriverNeeds::BuildDrawCode(const ShaderProgram& program, const Material& material, int pass,
                                RenderTexture* target, Vec2i sampledSize) {
  if (!current().buildsCodeAtFirstDraw) return;
  const auto side = [](int length) { return std::has_single_bit(static_cast<unsigned>(length)) ? 1 : 3; };
  const TemporaryTexture standIn(side(sampledSize.x), side(sampledSize.y));
  const Ref<Material> copy = Material::Copy(material);
  for (const ShaderProgram::Uniform& uniform : program.uniforms()) {
    if (uniform.kind == ShaderProgram::Kind::Sampler) copy->SetTexture(uniform.id, standIn.get());
  }
  // The code is built before the empty scissor leaves out every pixel.
  const DrawCall draw{.mesh = Mesh::Quad(), .material = copy, .scissor = Rect{0, 0, 0, 0}};
  Device::Draw(target, Mat4(1), std::span(&draw, 1), pass);
  Destroy(copy);
}

void DriverNeeds::ReleaseCompiler() {
  if (!current().keepsCompilerLibrary) return;
  glReleaseShaderCompiler();
  SystemInfo::ReturnFreeMemory();
}

}  // namespace hueloom
