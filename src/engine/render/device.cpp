#include "engine/render/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

void BindScreenAnd(RenderTexture* copy, bool toScreen);

// Where a quad of a material that copies rows (Material::copiesRows) lands on a target of `size`, and from
// where in its source: the pixels that it replaces, before the screen's clip, and the source's texel column
// and row boundary (counted down from the source's top) at the area's bottom left.
struct RowCopy {
  RenderTexture* from = nullptr;
  PixelRect area;
  int left = 0;
  int top = 0;
};

RowCopy PlanRowCopy(const Mat4& worldToClip, const DrawCall& draw, Vec2 size) {
  auto* from = dynamic_cast<RenderTexture*>(draw.mainTexture);
  if (!from || draw.firstIndex + 6 > draw.mesh->indices().size()) return {};
  const Mat4 toClip = worldToClip * draw.localToWorld;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  Vec2 lowUv(0);
  for (size_t i = draw.firstIndex; i < draw.firstIndex + 6; ++i) {
    const Vertex& vertex = draw.mesh->vertices()[draw.mesh->indices()[i]];
    const Vec4 clip = toClip * Vec4(vertex.position, 1);
    const Vec2 pixel = glm::round((Vec2(clip) / clip.w * 0.5f + 0.5f) * size);
    if (pixel.x <= low.x && pixel.y <= low.y) lowUv = vertex.uv;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const PixelRect quad{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x),
                       static_cast<int>(high.y)};
  PixelRect area = quad.Intersection({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
  if (draw.scissor) area = area.Intersection(Device::ScissorPixels(*draw.scissor));
  const Vec2 texels = from->size();
  return {from, area, static_cast<int>(std::lround(lowUv.x * texels.x)) + area.x0 - quad.x0,
          static_cast<int>(std::lround(lowUv.y * texels.y)) - (area.y0 - quad.y0)};
}

// A quad of a material that copies rows: its source's rows run down as the target's run up, so that they are
// copied as memory where the driver copies so (DriverNeeds::screenLayoutForCopies). Where the quad's texels
// pass the source's last row, the rest comes from its first, as a repeating texture's do.
void CopyRows(RenderTexture* target, const Mat4& worldToClip, const DrawCall& draw, Vec2 size) {
  const RowCopy copy = PlanRowCopy(worldToClip, draw, size);
  RenderTexture* const from = copy.from;
  PixelRect area = copy.area;
  if (!target && g_screenClip) area = area.Intersection(*g_screenClip);
  if (!from || area.isEmpty()) return;

  const int left = copy.left + area.x0 - copy.area.x0;
  const auto height = static_cast<int>(from->size().y);
  // The source's row boundary above the target's row y, counted down from the top of the source.
  const int top = copy.top - (area.y0 - copy.area.y0);
  const int wrapped = ((top % height) + height) % height;
  const int start = wrapped == 0 ? height : wrapped;

  RenderTexture* const onto = Resolve(target);
  BindScreenAnd(from, true);
  if (onto) {
    onto->BindForDrawing();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    from->BindForReading();
    GLint source = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(source));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glDisable(GL_SCISSOR_TEST);
  }
  const int width = area.width();
  // Rows from `start` down to the source's bottom, then from its top.
  const int first = std::min(area.height(), start);
  glBlitFramebuffer(left, start, left + width, start - first, area.x0, area.y0, area.x1, area.y0 + first,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  if (first < area.height()) {
    const int rest = area.height() - first;
    glBlitFramebuffer(left, height, left + width, height - rest, area.x0, area.y0 + first, area.x1, area.y1,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  BindForDrawing(target);
}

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

PixelRect Device::RowsCopiedOver(const Mat4& worldToClip, const DrawCall& draw, Vec2 size) {
  const RowCopy copy = PlanRowCopy(worldToClip, draw, size);
  if (!copy.from || copy.area.isEmpty()) return {};
  // Only texels that the source has: its columns as they are, and its rows at most once round.
  const Vec2 texels = copy.from->size();
  if (copy.left < 0 || copy.left + copy.area.width() > static_cast<int>(texels.x) ||
      copy.area.height() > static_cast<int>(texels.y)) {
    return {};
  }
  return copy.area;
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
    if (draw.material->copiesRows()) {
      CopyRows(target, worldToClip, draw, size);
      continue;
    }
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
