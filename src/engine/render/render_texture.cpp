/*
 * Gives textures a framebuffer to be drawn into, and lends such textures out from a pool. Upload
 * makes the storage, the framebuffer and any depth buffer, and ReleaseContents deletes them; a
 * nonzero m_framebuffer is the sign that they exist. Pool entries go from GetTemporary to
 * ReleaseTemporary and back, while TrimTemporaries ages those that nobody borrows. The pool and
 * the active target are shared by the whole program, and the GL work needs a current context.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/render/device.h"
#include "engine/render/driver_needs.h"

namespace hueloom {
namespace {

// Counted in calls of TrimTemporaries, so three seconds at 60 calls a second.
constexpr int kIdleFramesKept = 180;
// GL_EXT_texture_format_BGRA8888's layout, the screen's where the driver asks for copies in it
// (DriverNeeds::screenLayoutForCopies).
constexpr GLint kBgra = 0x80E1;

// Matches whole words only. Looking for "GL_A" in "GL_AB GL_A", the hit at 0 is rejected because B
// follows it, and the search goes on to the one at 6.
bool HasWord(std::string_view list, std::string_view word) {
  for (size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

bool OffersBlueFirst() {
  static unsigned askedIn = 0;
  static bool offered = false;
  // Another context may come with other extensions, so the cached answer holds only for the serial
  // it was asked in.
  if (askedIn != Device::contextSerial) {
    askedIn = Device::contextSerial;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    offered = extensions && HasWord(extensions, "GL_EXT_texture_format_BGRA8888");
  }
  return offered;
}

struct Temporary {
  Ref<RenderTexture> texture;
  bool borrowed = false;
  int idleFrames = 0;
};

std::vector<Temporary> g_temporaries;
Ref<RenderTexture> g_active;

// Starts transparent without a full-size image of zeros to copy from, past any scissor and colour mask.
void ClearToTransparent() {
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  GLboolean mask[4] = {};
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  GLfloat clearColor[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
  return Resource::Create<RenderTexture>(width, height, depthBits);
}

Ref<RenderTexture> RenderTexture::CreateLikeScreen(int width, int height) {
  Ref<RenderTexture> texture = Create(width, height);
  // Upload reads this flag when it picks the format, so it must be set before the texture is first
  // bound.
  texture->m_likeScreen = true;
  return texture;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), m_hasDepth(depthBits > 0) {}

RenderTexture::~RenderTexture() {
  // The base destructor can no longer reach this class's override, so the framebuffer and depth
  // buffer have to be deleted here.
  RenderTexture::ReleaseContents();
}

void RenderTexture::ReleaseContents() {
  if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
  if (m_depthBuffer) glDeleteRenderbuffers(1, &m_depthBuffer);
  // Without the zeroes, Upload would return early and BindForReading would bind a deleted
  // framebuffer.
  m_framebuffer = m_depthBuffer = 0;
  Texture::ReleaseContents();
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
  const auto fits = [&](const Temporary& entry) {
    // Size must match exactly, but depth only in whether there is any: requests for 16 and 24 bits
    // share entries.
    return !entry.borrowed && entry.texture && entry.texture->width() == width &&
           entry.texture->height() == height && entry.texture->hasDepth() == (depthBits > 0);
  };
  auto entry = std::ranges::find_if(g_temporaries, fits);
  if (entry == g_temporaries.end()) entry = g_temporaries.insert(entry, {Create(width, height, depthBits)});
  entry->borrowed = true;
  entry->idleFrames = 0;
  // The last borrower may have changed these modes.
  entry->texture->SetFilterMode(FilterMode::Bilinear);
  entry->texture->SetWrapMode(WrapMode::Clamp);
  return entry->texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  // A moved-from TemporaryTexture passes null, which matches no entry that still has its texture.
  for (Temporary& entry : g_temporaries) {
    if (entry.texture.get() == texture) entry.borrowed = false;
  }
}

void RenderTexture::TrimTemporaries() {
  for (Temporary& entry : g_temporaries) {
    // Borrowed entries don't age. A free one is destroyed on its 180th count and erased just
    // below, in the same call.
    if (!entry.borrowed && ++entry.idleFrames == kIdleFramesKept) Destroy(entry.texture.get());
  }
  std::erase_if(g_temporaries,
                [](const Temporary& entry) { return !entry.texture || entry.idleFrames >= kIdleFramesKept; });
}

RenderTexture* RenderTexture::Active() {
  return g_active.get();
}

void RenderTexture::SetActive(RenderTexture* texture) {
  g_active = texture;
}

void RenderTexture::BindForDrawing() {
  BindForReading();
  // The render loop skips a camera whose fingerprint matches the target's, so a stale one would
  // keep other drawing on show. It stores the new value after drawing, since this would wipe it.
  viewFingerprint = 0;
  Touch();
}

void RenderTexture::BindForReading() {
  if (!m_framebuffer) Bind();
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void RenderTexture::Upload() {
  if (m_framebuffer) return;
  // This can run in the middle of another target's draw, so it leaves the drawing state alone.
  const bool blueFirst = m_likeScreen && DriverNeeds::current().screenLayoutForCopies && OffersBlueFirst();
  if (blueFirst) {
    glTexImage2D(GL_TEXTURE_2D, 0, kBgra, m_width, m_height, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_handle, 0);
  // A driver can list the format and still refuse to draw into it. The storage is then redefined
  // as RGBA under the same texture name, which stays attached.
  if (blueFirst && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  // Clears whatever framebuffer is bound, so it has to come before the previous one is put back.
  ClearToTransparent();
  if (m_hasDepth) {
    glGenRenderbuffers(1, &m_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

}  // namespace hueloom
