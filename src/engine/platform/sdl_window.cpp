#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/application/engine.h"
#include "engine/application/frame_phases.h"
#include "engine/application/platform.h"
#include "engine/core/frames.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/device.h"
#include "engine/render/driver_needs.h"
#include "engine/render/render_loop.h"

// After the engine's headers: the X headers define words such as DestroyAll as macros.
#include <X11/Xlib.h>

namespace hueloom {
namespace {

constexpr Vec2i kPreferredSize{648, 1152};
constexpr float kBaseDpi = 160;

// An event of the game's own that only ends the loop's sleep; one at a time is enough.
Uint32 g_wakeEvent = 0;
std::atomic<bool> g_wakePending = false;

void PushWake() {
  if (g_wakePending.exchange(true)) return;
  SDL_Event event{};
  event.type = g_wakeEvent;
  SDL_PushEvent(&event);
}

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

class VideoSubsystem {
 public:
  explicit VideoSubsystem(bool offscreen) {
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Wayland's client library prints a complaint of its own when it is tried in vain.
    if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display is available");
    // Left to itself SDL falls back to drawing off screen, where a player would wait for a window forever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("no display is available (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    }
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// In whole steps of 9 x 16, leaving room for the title bar.
Vec2i SizeThatFitsDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPreferredSize;
  const int steps = std::min({kPreferredSize.y / 16, usable.h * 92 / 100 / 16, usable.w / 9});
  return Vec2i(9, 16) * std::max(steps, 1);
}

// Puts a part of the back buffer on the window and leaves the back buffer as it is, so that a frame
// needs to draw and present only what changed. Offered by GLX drivers as GLX_MESA_copy_sub_buffer;
// where the context is not GLX's, or the driver lacks it, there is none.
class SubBufferPresenter {
 public:
  SubBufferPresenter() {
    // Only a library that is already loaded counts: the one through which SDL made the context.
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    const auto find = [&](const char* name) { return dlsym(library, name); };
    const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"));
    const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
    m_copy = reinterpret_cast<CopySubBuffer>(find("glXCopySubBufferMESA"));
    dlclose(library);  // SDL holds it open for as long as the context lives.
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions || !m_copy) {
      m_copy = nullptr;
      return;
    }
    void* context = currentContext();
    m_display = currentDisplay();
    m_drawable = currentDrawable();
    constexpr int kGlxScreen = 0x800C;
    int screen = 0;
    const char* offered = context && m_display ? (queryContext(m_display, context, kGlxScreen, &screen),
                                                  extensions(m_display, screen))
                                               : nullptr;
    if (!offered || !HasWord(offered, "GLX_MESA_copy_sub_buffer") || !m_drawable) m_copy = nullptr;
  }

  explicit operator bool() const { return m_copy != nullptr; }

  void Present(const PixelRect& area) const {
    if (!area.isEmpty()) m_copy(m_display, m_drawable, area.x0, area.y0, area.width(), area.height());
  }

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  static bool HasWord(std::string_view list, std::string_view word) {
    for (size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
      const size_t end = at + word.size();
      if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
  }

  CopySubBuffer m_copy = nullptr;
  void* m_display = nullptr;
  unsigned long m_drawable = 0;
};

// The client library's answer to a request that the X server refuses is to end the process. While the window
// is open a refusal is logged instead, and the game goes on: what the request was to show comes with a later
// frame. Set after the context is made, since SDL sets handlers of its own until then.
class XErrorsLogged {
 public:
  XErrorsLogged() {
    // Only a library that is already loaded counts: the one through which SDL talks to the server.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    m_setHandler = reinterpret_cast<SetHandler>(dlsym(library, "XSetErrorHandler"));
    s_errorText = reinterpret_cast<ErrorText>(dlsym(library, "XGetErrorText"));
    dlclose(library);  // SDL holds it open for as long as its video lives.
    if (m_setHandler) m_previous = m_setHandler(&LogError);
  }
  XErrorsLogged(const XErrorsLogged&) = delete;
  ~XErrorsLogged() {
    if (m_setHandler) m_setHandler(m_previous);
  }

 private:
  using Handler = int (*)(Display*, XErrorEvent*);
  using SetHandler = Handler (*)(Handler);
  using ErrorText = int (*)(Display*, int, char*, int);

  // Called by the client library as it reads the refusal; it may not make requests of its own.
  static int LogError(Display* display, XErrorEvent* error) {
    constexpr int kLogged = 20;
    if (++s_count > kLogged) return 0;
    std::array<char, 160> text{};
    if (s_errorText) s_errorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    Log::Error("The display refused a request ({}, request {}.{}, value {:#x}){}", text.data(),
               error->request_code, error->minor_code, error->resourceid,
               s_count == kLogged ? "; later refusals are not logged" : "");
    return 0;
  }

  static inline ErrorText s_errorText = nullptr;
  static inline int s_count = 0;
  SetHandler m_setHandler = nullptr;
  Handler m_previous = nullptr;
};

// Whether the back buffer, as the driver holds it now, reaches a pixel. A copy of a part of it is given in
// the window's size as the game was told of it, and the driver gives the buffer the size that the server
// has for the window when the buffer is first drawn into after a swap. A player's quick drags reshape the
// window again in between, the more so while a frame is slow, and the copy of a rectangle past the buffer
// is refused. A pixel outside the buffer is left as it was by a read, so two reads into different values
// tell it from any colour.
bool BackBufferReaches(Vec2i pixel) {
  std::array<uint32_t, 2> read{0, ~0u};
  for (uint32_t& value : read) {
    Device::ReadInto(nullptr, pixel, {1, 1}, reinterpret_cast<uint8_t*>(&value), 1);
  }
  return read[0] == read[1];
}

class SdlWindow final : public HostWindow {
 public:
  explicit SdlWindow(const WindowOptions& options) : m_options(options), m_video(options.offscreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr eightBits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
      SDL_GL_SetAttribute(eightBits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Vec2i size = options.size.value_or(options.offscreen ? kPreferredSize : SizeThatFitsDisplay());
    m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) Fail("cannot open a window with OpenGL ES 3.0");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context) Fail("this display does not offer OpenGL ES 3.0");
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    if (!options.offscreen && g_wakeEvent == 0) g_wakeEvent = SDL_RegisterEvents(1);
    if (!options.offscreen) Frames::SetWaker(&PushWake);
    Device::hasContext = true;
    ++Device::contextSerial;
    ReportSize();
    m_bufferPixels = m_pixels;
    // An off-screen window is one buffer that nothing but drawing changes.
    if (!options.offscreen) m_subBuffers.emplace();
    if (!options.offscreen) m_xErrors.emplace();
    RenderLoop::SetScreenRetained(options.offscreen || *m_subBuffers);
  }

  ~SdlWindow() override {
    Frames::SetWaker(nullptr);
    RenderLoop::SetScreenRetained(false);
    Device::hasContext = false;
  }

  void PollEvents() override {
    if (m_options.offscreen) return;
    ReportSize();
    g_wakePending = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type != g_wakeEvent) DispatchSdlEvent(event, m_size);
    }
  }

  // Off screen there are no events to wait for, and the loop keeps its rate.
  void WaitForEvents(std::optional<double> seconds) override {
    if (m_options.offscreen) return;
    if (!seconds) return static_cast<void>(SDL_WaitEvent(nullptr));
    // Rounded up, so that the deadline has passed when the frame comes.
    const int milliseconds = static_cast<int>(std::ceil(std::min(*seconds, 3600.0) * 1000));
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
  }

  void ToggleFullScreen() override {
    const bool isFull = SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  void DrawFrame() {
    const bool minimized = SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED;
    if (m_options.offscreen ? !m_options.drawEveryFrame : minimized) return RenderLoop::DrawFrameUnseen();
    if (m_subBuffers && *m_subBuffers && m_pixels != m_bufferPixels) TakeNewSize();
    if (!RenderLoop::DrawFrame()) return;
    // With nothing to present, finishing keeps the cost of a frame inside that frame.
    if (m_options.offscreen) return glFinish();
    if (!*m_subBuffers) {
      SDL_GL_SwapWindow(m_window.get());
    } else if (BackBufferReaches(m_pixels - 1)) {
      m_subBuffers->Present(RenderLoop::damage());
    } else {
      PresentAtSizeOfBuffer();
    }
    if (m_swapFlushesNothing && DriverNeeds::current().keepsUnflushedFrames) glFlush();
  }

 private:
  // Copying a part of the back buffer does not make the driver look at the window's size again, as a swap
  // does: its buffer kept the old size, and the copy of a window grown past it was refused, which ended the
  // game. One swap before the frame is drawn gives the buffer the new size; it shows the last frame again.
  void TakeNewSize() {
    SDL_GL_SwapWindow(m_window.get());
    m_bufferPixels = m_pixels;
  }

  // The buffer has a size that the game was not told of: the swap shows it whole, at its own size, and gives
  // the buffer the window's size again. The next frame draws afresh into it, once the game knows that size.
  void PresentAtSizeOfBuffer() {
    SDL_GL_SwapWindow(m_window.get());
    RenderLoop::Invalidate();
    Frames::Next();
  }

  void ReportSize() {
    Vec2i pixels{};
    SDL_GetWindowSize(m_window.get(), &m_size.x, &m_size.y);
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    if (pixels == m_pixels) return;
    m_pixels = pixels;
    Screen::SetDpi(kBaseDpi * static_cast<float>(pixels.x) / static_cast<float>(m_size.x));
    Screen::SetSize(pixels);
  }

  WindowOptions m_options;
  VideoSubsystem m_video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_context{nullptr, SDL_GL_DeleteContext};
  Vec2i m_size{};
  Vec2i m_pixels{};
  // The size that the driver last gave the back buffer, as far as the sub-buffer copies know.
  Vec2i m_bufferPixels{};
  std::optional<SubBufferPresenter> m_subBuffers;
  std::optional<XErrorsLogged> m_xErrors;
  // SDL's off-screen driver draws into a buffer whose swap hands nothing to the GL driver.
  bool m_swapFlushesNothing = SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
};

void RenderPhase() {
  auto* window = dynamic_cast<SdlWindow*>(Engine::current()->window());
  window ? window->DrawFrame() : RenderLoop::DrawFrameUnseen();
}

const FrameHook kRender(FramePhase::Render, &RenderPhase);

}  // namespace

std::unique_ptr<HostWindow> HostWindow::Open(const WindowOptions& options) {
  return std::make_unique<SdlWindow>(options);
}

}  // namespace hueloom
