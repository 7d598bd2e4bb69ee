/*
 * Looks after a texture's GPU name, sampler settings and revision. Changing a setting only marks
 * the sampler stale and moves the revision on; the GL calls wait for Bind, which makes the name if
 * there is none. Releasing a large texture also asks for one heap trim, done in the frame's
 * Services phase.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <utility>

#include <algorithm>

#include "engine/application/frame_phases.h"
#include "engine/render/revision.h"

namespace hueloom {
namespace {

bool g_trimDue = false;

// A board's textures leave holes of many megabytes in the heap, which the allocator would keep for good.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  if (std::exchange(g_trimDue, false)) malloc_trim(0);
#endif
}

const FrameHook kTrim(FramePhase::Services, &ReturnFreedMemory);

int g_liveCount = 0;

GLint MinFilter(FilterMode mode, bool mipmaps) {
  if (mode == FilterMode::Point) return GL_NEAREST;
  if (!mipmaps) return GL_LINEAR;
  return mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

Texture::Texture(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_revision(NextRevision()) {
  ++g_liveCount;
}

Texture::~Texture() {
  // A virtual call from here would not reach a derived class, whose part is already gone, so a
  // derived destructor has to release its own contents.
  Texture::ReleaseContents();
  --g_liveCount;
}

void Texture::ReleaseContents() {
  if (isLarge()) g_trimDue = true;
  if (!m_handle) return;
  // Zeroing the name keeps a second release, such as the destructor's, from deleting it twice.
  const GLuint handle = std::exchange(m_handle, 0);
  glDeleteTextures(1, &handle);
}

int Texture::LiveCount() {
  return g_liveCount;
}

void Texture::SetFilterMode(FilterMode mode) {
  if (mode == m_filterMode) return;
  m_filterMode = mode;
  m_samplerStale = true;
  Touch();
}

void Texture::SetWrapMode(WrapMode mode) {
  if (mode == m_wrapMode) return;
  m_wrapMode = mode;
  m_samplerStale = true;
  Touch();
}

void Texture::Touch() {
  m_revision = NextRevision();
}

void Texture::Bind() {
  if (!m_handle) glGenTextures(1, &m_handle);
  glBindTexture(GL_TEXTURE_2D, m_handle);
  // Comes before the sampler check because an upload may replace the handle and call
  // ForgetSampler.
  Upload();
  if (!m_samplerStale) return;
  m_samplerStale = false;
  const GLint wrap = m_wrapMode == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(m_filterMode, m_mipmaps));
  // GL takes no mipmap filter for magnification, hence the false.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MinFilter(m_filterMode, false));
}

}  // namespace hueloom
