#include "engine/render/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/codec/image.h"
#include "engine/input/screen.h"
#include "engine/render/driver_needs.h"
#include "engine/render/shader_program.h"

namespace hueloom {
namespace {

struct BlendFactors {
  GLenum source, destination, sourceAlpha, destinationAlpha;
};

// By BlendMode. Alpha accumulates as coverage, so that a texture drawn into can itself be composited.
constexpr BlendFactors kBlendFactors[] = {
    {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
    {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE},
};
// By StencilTest.
constexpr GLenum kStencilFunctions[] = {GL_ALWAYS, GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};

Ref<RenderTexture> g_screenStandIn;
std::optional<PixelRect> g_screenClip;

void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

void Apply(const PassState& state) {
  const BlendFactors& blend = kBlendFactors[static_cast<int>(state.blend)];
  Switch(GL_BLEND, state.blend != BlendMode::Off);
  glBlendFuncSeparate(blend.source, blend.destination, blend.sourceAlpha, blend.destinationAlpha);
  Switch(GL_DEPTH_TEST, state.depth != DepthMode::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depth == DepthMode::Write);
  Switch(GL_CULL_FACE, state.cull != CullMode::Off);
  glFrontFace(GL_CW);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  Switch(GL_STENCIL_TEST, state.stencil != StencilTest::Off);
  glStencilFunc(kStencilFunctions[static_cast<int>(state.stencil)], state.stencilReference, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, state.stencilReplaces ? GL_REPLACE : GL_KEEP);
  glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
}

// The screen's clip, when set, narrows every scissor on the screen.
void ApplyScissor(const RenderTexture* target, const std::optional<Rect>& scissor) {
  const std::optional<PixelRect>& clip = target ? std::nullopt : g_screenClip;
  Switch(GL_SCISSOR_TEST, scissor || clip);
  if (!scissor && !clip) return;
  PixelRect area = scissor ? Device::ScissorPixels(*scissor) : *clip;
  if (clip) area = area.Intersection(*clip);
  glScissor(area.x0, area.y0, std::max(area.width(), 0), std::max(area.height(), 0));
}

RenderTexture* Resolve(RenderTexture* target) {
  return target ? target : g_screenStandIn.get();
}

Vec2 BindForDrawing(RenderTexture* target) {
  target = Resolve(target);
  target ? target->BindForDrawing() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Vec2 size = target ? target->size() : Vec2(Screen::size());
  glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  glDisable(GL_DITHER);
  return size;
}

std::string DriverText(GLenum which) {
  return Device::hasContext ? reinterpret_cast<const char*>(glGetString(which)) : "";
}

// Counts towards the driver's `trianglesPerFlush`.
size_t g_unflushedTriangles = 0;

}  // namespace

std::string Device::name() {
  return DriverText(GL_RENDERER);
}
std::string Device::vendor() {
  return DriverText(GL_VENDOR);
}
std::string Device::version() {
  return DriverText(GL_VERSION);
}

void Device::RedirectScreen(RenderTexture* texture) {
  g_screenStandIn = texture;
}

void Device::SetScreenClip(const std::optional<PixelRect>& clip) {
  g_screenClip = clip;
}

PixelRect Device::ScissorPixels(const Rect& scissor) {
  return {static_cast<int>(std::lround(scissor.x)), static_cast<int>(std::lround(scissor.y)),
          static_cast<int>(std::lround(scissor.x + scissor.width)),
          static_cast<int>(std::lround(scissor.y + scissor.height))};
}

void Device::Clear(RenderTexture* target, std::optional<Color> color, bool depthAndStencil) {
  if (!hasContext || (!color && !depthAndStencil)) return;
  BindForDrawing(target);
  Apply({.depth = DepthMode::Write});
  ApplyScissor(target, std::nullopt);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) |
          (depthAndStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Device::Draw(RenderTexture* target, const Mat4& worldToClip, std::span<const DrawCall> draws,
                  std::optional<int> onlyPass) {
  if (!hasContext) return;
  const Vec2 size = BindForDrawing(target);
  const size_t perFlush = DriverNeeds::current().trianglesPerFlush;
  std::optional<PassState> applied;
  for (const DrawCall& draw : draws) {
    Shader* shader = draw.material->shader();
    const size_t available = draw.mesh->indices().size();
    if (!shader || draw.firstIndex >= available) continue;
    const size_t count = std::min<size_t>(draw.indexCount, available - draw.firstIndex);
    draw.mesh->Bind();
    ApplyScissor(target, draw.scissor);
    for (int pass = 0; pass < shader->passCount(); ++pass) {
      if (onlyPass && pass != *onlyPass) continue;
      const ShaderProgram* program = shader->Program(pass, draw.material->keywords());
      if (!program) continue;
      const PassState& state = shader->source().passes[pass].state;
      if (applied != state) Apply(applied.emplace(state));
      program->Use(draw, worldToClip, size);
      // A draw of more triangles goes in parts, each from where the one before ended, which are drawn in the
      // same order.
      for (size_t done = 0; done < count;) {
        const size_t part =
            perFlush == 0 ? count - done : std::min(count - done, (perFlush - g_unflushedTriangles) * 3);
        // GL takes the offset into the bound buffer as a pointer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const void* first = reinterpret_cast<const void*>((draw.firstIndex + done) * sizeof(uint32_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part), GL_UNSIGNED_INT, first);
        done += part;
        if (perFlush == 0) continue;
        g_unflushedTriangles += part / 3;
        if (g_unflushedTriangles >= perFlush) {
          glFlush();
          g_unflushedTriangles = 0;
        }
      }
    }
  }
}

namespace {

// Binds the screen and `copy` as the framebuffers to read from and to draw into, one way or the other.
void BindScreenAnd(RenderTexture* copy, bool toScreen) {
  RenderTexture* screen = Resolve(nullptr);
  screen ? screen->BindForReading() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint screenFramebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer);
  toScreen ? copy->BindForReading() : copy->BindForDrawing();
  GLint copyFramebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &copyFramebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(toScreen ? copyFramebuffer : screenFramebuffer));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(toScreen ? screenFramebuffer : copyFramebuffer));
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void Device::CopyScreen(RenderTexture* into) {
  if (!hasContext) return;
  const Vec2i size(into->size());
  BindScreenAnd(into, false);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::PutOnScreen(RenderTexture* from, const PixelRect& area) {
  if (!hasContext || area.isEmpty()) return;
  const int height = static_cast<int>(from->size().y);
  BindScreenAnd(from, true);
  glBlitFramebuffer(area.x0, height - area.y0, area.x1, height - area.y1, area.x0, area.y0, area.x1, area.y1,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Device::Read(RenderTexture* target, Vec2i origin, Vec2i size) {
  Bitmap image(size.x, size.y);
  ReadInto(target, origin, size, image.pixels.data(), size.x);
  image.FlipRows();
  return image;
}

void Device::ReadInto(RenderTexture* target, Vec2i origin, Vec2i size, uint8_t* texels, int rowLength) {
  if (!hasContext) return;
  target = Resolve(target);
  target ? target->BindForReading() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

}  // namespace hueloom
