// The engine's GL calls of interest come here first, as this program's own definitions of them take the place
// of the library's, and go on to the library's unchanged.
#include "driver_calls.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>

namespace hueloom::test {

// The hooks below reach the living DriverCalls through this friend, which may also touch its
// private running sum. While `watching` is null they record nothing and only pass the call on.
struct DriverCallsAccess {
  static inline DriverCalls* watching = nullptr;

  static void Drawn(GLenum mode, GLsizei count) {
    if (!watching || mode != GL_TRIANGLES) return;
    // The count is of indices, three to a triangle: a quad's 6 add 2.
    watching->triangles += static_cast<size_t>(count) / 3;
    watching->m_unflushed += static_cast<size_t>(count) / 3;
    // The peak is taken at every draw because a flush zeroes the running sum: draws of 1000 and
    // 1500 triangles, a flush and a draw of 2000 leave 2500.
    watching->mostTrianglesUnflushed = std::max(watching->mostTrianglesUnflushed, watching->m_unflushed);
  }

  // A finish also ends the run of unflushed triangles, but it is not counted in `flushes`, nor so
  // in a storage's `flushesBefore`.
  static void Flushed(bool finish) {
    if (!watching) return;
    watching->m_unflushed = 0;
    if (!finish) ++watching->flushes;
  }

  static void Stored(DriverCalls::Storage::Kind kind, GLint level, GLsizei width, GLsizei height) {
    if (!watching) return;
    // The GL calls name a target and not a texture, so the name is read from what is bound to the
    // active unit.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    watching->storages.push_back(
        {kind, static_cast<unsigned>(bound), level, width, height, watching->flushes});
  }

  static void Deleted(GLsizei count, const GLuint* names) {
    if (!watching) return;
    for (GLsizei i = 0; i < count; ++i) {
      // GL ignores the name 0 in a deletion, so it is no storage let go.
      if (names[i] != 0) {
        watching->storages.push_back(
            {DriverCalls::Storage::Kind::Deleted, names[i], 0, 0, 0, watching->flushes});
      }
    }
  }
};

DriverCalls::DriverCalls() {
  DriverCallsAccess::watching = this;
}

DriverCalls::~DriverCalls() {
  DriverCallsAccess::watching = nullptr;
}

// Finds the earliest deletion of the name, which GL may hand out again afterwards. The pointer
// leads into `storages`, so it holds only until another call is recorded or Clear() runs.
const DriverCalls::Storage* DriverCalls::Deleted(unsigned name) const {
  const auto found = std::ranges::find_if(storages, [name](const Storage& storage) {
    return storage.kind == Storage::Kind::Deleted && storage.name == name;
  });
  return found == storages.end() ? nullptr : &*found;
}

void DriverCalls::Clear() {
  triangles = 0;
  mostTrianglesUnflushed = 0;
  flushes = 0;
  colourClears = 0;
  compilerReleases = 0;
  heapTrims = 0;
  storages.clear();
  // Otherwise triangles drawn before the clear would count towards the new peak.
  m_unflushed = 0;
}

namespace {

// The library's own entry point of that name.
template <typename Function>
Function* Next(const char* name) {
  // RTLD_NEXT searches past this program's own definition, which would otherwise find itself and
  // call itself without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace hueloom::test

using hueloom::test::DriverCallsAccess;
using hueloom::test::Next;
using Kind = hueloom::test::DriverCalls::Storage::Kind;

extern "C" {

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  // Looked up once, at the first call, and kept for the later ones.
  static auto* const next = Next<decltype(glDrawElements)>("glDrawElements");
  DriverCallsAccess::Drawn(mode, count);
  next(mode, count, type, indices);
}

void glClear(GLbitfield buffers) {
  static auto* const next = Next<decltype(glClear)>("glClear");
  if (DriverCallsAccess::watching && (buffers & GL_COLOR_BUFFER_BIT))
    ++DriverCallsAccess::watching->colourClears;
  next(buffers);
}

void glFlush() {
  static auto* const next = Next<decltype(glFlush)>("glFlush");
  DriverCallsAccess::Flushed(false);
  next();
}

void glFinish() {
  static auto* const next = Next<decltype(glFinish)>("glFinish");
  DriverCallsAccess::Flushed(true);
  next();
}

void glReleaseShaderCompiler() {
  static auto* const next = Next<decltype(glReleaseShaderCompiler)>("glReleaseShaderCompiler");
  if (DriverCallsAccess::watching) ++DriverCallsAccess::watching->compilerReleases;
  next();
}

void glTexStorage2D(GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height) {
  static auto* const next = Next<decltype(glTexStorage2D)>("glTexStorage2D");
  next(target, levels, format, width, height);
  // One entry at level 0 stands for all the levels. Other targets are left out, as Stored() asks
  // only for the 2D binding.
  if (target == GL_TEXTURE_2D) DriverCallsAccess::Stored(Kind::Made, 0, width, height);
}

void glTexImage2D(GLenum target, GLint level, GLint format, GLsizei width, GLsizei height, GLint border,
                  GLenum layout, GLenum type, const void* pixels) {
  static auto* const next = Next<decltype(glTexImage2D)>("glTexImage2D");
  next(target, level, format, width, height, border, layout, type, pixels);
  if (target == GL_TEXTURE_2D) DriverCallsAccess::Stored(Kind::Made, level, width, height);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                     GLenum layout, GLenum type, const void* pixels) {
  static auto* const next = Next<decltype(glTexSubImage2D)>("glTexSubImage2D");
  next(target, level, x, y, width, height, layout, type, pixels);
  // The size noted is that of the region written, which may be smaller than the level.
  if (target == GL_TEXTURE_2D) DriverCallsAccess::Stored(Kind::Filled, level, width, height);
}

void glDeleteTextures(GLsizei count, const GLuint* names) {
  static auto* const next = Next<decltype(glDeleteTextures)>("glDeleteTextures");
  DriverCallsAccess::Deleted(count, names);
  next(count, names);
}

// The heap handed back to the system.
int malloc_trim(size_t pad) noexcept {
  static auto* const next = Next<decltype(malloc_trim)>("malloc_trim");
  if (DriverCallsAccess::watching) ++DriverCallsAccess::watching->heapTrims;
  return next(pad);
}

}  // extern "C"
