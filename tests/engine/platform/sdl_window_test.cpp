#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_loop.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

// After the engine's headers: the X headers define words such as DestroyAll as macros.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace hueloom {
namespace {

using test::RunFrames;

// An X server of the test's own, on a display number that it picks; absent where none is installed.
class XServer {
 public:
  XServer() {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      // It ends with the test, also when a failure ends the test.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(pipe[0]);
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, 1);
      dup2(nowhere, 2);
      const std::string fd = std::to_string(pipe[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1200x1200x24", "-nolisten", "tcp",
             "-noreset", nullptr);
      _exit(127);
    }
    close(pipe[1]);
    // A server that starts but never names its display is as good as none.
    constexpr int kStartMilliseconds = 10'000;
    std::string number;
    bool named = false;
    pollfd ready{.fd = pipe[0], .events = POLLIN};
    for (char c = 0;
         !named && m_pid > 0 && poll(&ready, 1, kStartMilliseconds) == 1 && read(pipe[0], &c, 1) == 1;) {
      named = c == '\n';
      if (!named) number += c;
    }
    close(pipe[0]);
    if (!named) return;
    m_display = ":" + number;
    setenv("DISPLAY", m_display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  }
  XServer(const XServer&) = delete;
  ~XServer() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }

  bool isRunning() const { return !m_display.empty(); }

 private:
  pid_t m_pid = 0;
  std::string m_display;
};

// The last frame's colour at a pixel of the back buffer, which the window keeps between frames.
std::uint32_t PixelAt(Vec2i at) {
  std::uint32_t rgba = 0;
  glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &rgba);
  return rgba;
}

// A window on an X server of the test's own, with a camera that clears it to a colour.
class SdlWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!m_server.isRunning()) GTEST_SKIP() << "no X server is installed";
    m_engine.emplace(WindowOptions{.size = Vec2i(270, 480)});
    m_window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(m_window, nullptr);
    SceneObject::Create("camera")->AddComponent<Camera>()->backgroundColor = Color{0.2f, 0.4f, 0.6f, 1};
  }

  // Reshapes the window as the player would, and runs frames until the game has taken its new size.
  void Reshape(Vec2i size) const {
    SDL_SetWindowSize(m_window, size.x, size.y);
    for (int frame = 0; frame < 30 && Screen::size() != size; ++frame) {
      SDL_Delay(10);
      RunFrames();
    }
  }

  const XServer m_server;
  std::optional<test::TestEngine> m_engine;
  SDL_Window* m_window = nullptr;
};

// A window that the player reshapes keeps drawing at its new size, however far it grows or shrinks.
TEST_F(SdlWindowTest, AReshapedWindowDrawsAtItsNewSize) {
  RunFrames(3);
  const std::uint32_t drawn = PixelAt({0, 0});
  ASSERT_NE(drawn, 0u);

  for (const Vec2i size : {Vec2i(320, 560), Vec2i(64, 64), Vec2i(1, 1), Vec2i(1000, 300), Vec2i(270, 480)}) {
    Reshape(size);
    ASSERT_EQ(Screen::size(), size);
    RunFrames(2);
    EXPECT_EQ(PixelAt(size - 1), drawn) << "the far corner of " << size.x << "x" << size.y;
  }
}

// A function of the client library that SDL talks to the server through, which is loaded already.
template <class Function>
Function* FromX11(const char* name) {
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return nullptr;
  auto* function = reinterpret_cast<Function*>(dlsym(library, name));
  dlclose(library);
  return function;
}

// What the X server holds for the window, as it shows it: its pixels' colour bits, rows from the top.
std::vector<unsigned long> WindowContents(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  auto* const getImage = FromX11<decltype(XGetImage)>("XGetImage");
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  XImage* image = getImage ? getImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height,
                                      AllPlanes, ZPixmap)
                           : nullptr;
  if (!image) return {};
  // The bits past the colour's are padding, which the server fills as it likes.
  const unsigned long colour = image->red_mask | image->green_mask | image->blue_mask;
  std::vector<unsigned long> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y) & colour);
  }
  XDestroyImage(image);
  return pixels;
}

// Where two pictures of a window of `width` differ, from the top left.
PixelRect Differing(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b, int width) {
  PixelRect differing;
  for (size_t at = 0; at < std::min(a.size(), b.size()); ++at) {
    const int x = static_cast<int>(at) % width;
    const int y = static_cast<int>(at) / width;
    if (a[at] != b[at]) differing = differing.Union({x, y, x + 1, y + 1});
  }
  return differing;
}

// A frame presented by its damage, however small, leaves the window as the same frame presented whole
// does, up to its edges and corners, also once the window has been resized.
TEST_F(SdlWindowTest, AFramePresentedByItsDamageLeavesTheWindowAsAWholeFrameWould) {
  // Rectangles of colour, each a draw of a quad past the window that its scissor cuts down, so that a
  // change of colour damages just its rectangle, every pixel of which changes.
  struct Patches : DrawSource {
    Shader* shader = Shader::Define("Patch", R"(
@fragment
uniform vec4 _Tint;
void main() { o_color = _Tint; }
)");
    std::vector<std::pair<PixelRect, Ref<Material>>> patches;
    Patches() { SetVisible(true); }
    void Set(const std::vector<PixelRect>& areas, Color colour) {
      patches.clear();
      for (const PixelRect& area : areas) patches.emplace_back(area, Material::Create(shader));
      for (size_t patch = 0; patch < areas.size(); ++patch) Paint(patch, colour);
    }
    void Paint(size_t patch, Color colour) { patches[patch].second->SetColor("_Tint", colour); }
    void Submit(const Camera&, DrawList& draws) override {
      for (const auto& [area, material] : patches) {
        draws.push_back(
            {.mesh = Mesh::Quad(),
             .material = material.get(),
             .localToWorld = glm::scale(glm::translate(Mat4(1), Vec3(0, 0, 1)), Vec3(100)),
             .scissor = Rect{static_cast<float>(area.x0), static_cast<float>(area.y0),
                             static_cast<float>(area.width()), static_cast<float>(area.height())}});
      }
    }
  };
  // From the bottom left, as the damage is.
  const auto areasOf = [](Vec2i size) {
    return std::vector<PixelRect>{
        {0, 0, 40, 3},                             // along the bottom edge, from the near corner
        {0, 60, 2, 100},                           // along the left edge
        {size.x - 1, 20, size.x, 50},              // along the right edge, one pixel wide
        {30, size.y - 2, 70, size.y},              // along the top edge
        {45, 81, 46, 82},                          // one pixel
        {10, 90, 20, 105},                         // two apart that change together: damaged as one box
        {60, 8, 75, 30},                           //
        {size.x - 7, size.y - 5, size.x, size.y},  // in the far corner
    };
  };
  const std::vector<std::vector<size_t>> changes{{0}, {1}, {2}, {3}, {4}, {5, 6}, {7}};
  Patches patches;
  // What the window shows after the last frame, and again after the same frame presented whole.
  const auto presentedAsWhole = [&](const std::string& frame) {
    const std::vector<unsigned long> presented = WindowContents(m_window);
    ASSERT_EQ(presented.size(), static_cast<size_t>(Screen::size().x * Screen::size().y)) << frame;
    RenderLoop::Invalidate();
    RunFrames();
    const PixelRect differing = Differing(presented, WindowContents(m_window), Screen::size().x);
    EXPECT_TRUE(differing.isEmpty()) << frame << ": the window differs within " << differing.x0 << ","
                                     << differing.y0 << " " << differing.width() << "x" << differing.height()
                                     << " from the top left";
  };

  // At the size that it opened at, and after a reshape, which the window follows with one swap.
  for (const Vec2i size : {Vec2i(270, 480), Vec2i(360, 240)}) {
    Reshape(size);
    ASSERT_EQ(Screen::size(), size);
    const std::vector<PixelRect> areas = areasOf(size);
    patches.Set(areas, Color{0.9f, 0.1f, 0.3f, 1});
    RunFrames();
    const std::string at = fmt::format("at {}x{}", size.x, size.y);
    ASSERT_EQ(RenderLoop::damage(), (PixelRect{0, 0, size.x, size.y})) << at;
    presentedAsWhole(at);

    for (size_t step = 0; step < changes.size(); ++step) {
      const Color colour = step % 2 ? Color{0.1f, 0.8f, 0.2f, 1} : Color{1, 0.9f, 0, 1};
      PixelRect expected;
      for (const size_t patch : changes[step]) {
        patches.Paint(patch, colour);
        expected = expected.Union(areas[patch]);
      }
      RunFrames();
      const PixelRect damage = RenderLoop::damage();
      if (damage == PixelRect{0, 0, size.x, size.y}) GTEST_SKIP() << "this driver presents whole frames only";
      const std::string frame = fmt::format("{}, step {}, damaged at {},{} {}x{}", at, step, damage.x0,
                                            damage.y0, damage.width(), damage.height());
      ASSERT_EQ(damage, expected) << frame;
      presentedAsWhole(frame);
    }
  }
}

// Asks the X server itself to reshape the window, and waits for its answer. SDL hears of the new size only
// with the events that it reads in a frame.
bool ResizeAtTheServer(SDL_Window* window, Vec2i size) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  auto* const resize = FromX11<decltype(XResizeWindow)>("XResizeWindow");
  auto* const sync = FromX11<decltype(XSync)>("XSync");
  if (!resize || !sync) return false;
  resize(info.info.x11.display, info.info.x11.window, size.x, size.y);
  sync(info.info.x11.display, False);
  return true;
}

// Reshaped again behind the game's back, after it has been told of a size and before it draws at that size,
// as a player's quick drags do while a frame is slow, the window is drawn at the size that the server gives
// it and shows a whole frame there.
TEST_F(SdlWindowTest, AWindowReshapedAgainBeforeItsFrameIsDrawnShowsAWholeFrame) {
  RunFrames(3);
  const int errors = Log::errorCount();
  // Larger and smaller, in height, in width and in both, than the size that the game is told of.
  struct Case {
    Vec2i told;
    Vec2i given;
  };
  for (const auto& [told, given] : {Case{{300, 560}, {300, 500}}, Case{{320, 480}, {280, 480}},
                                    Case{{330, 600}, {270, 480}}, Case{{250, 400}, {290, 520}}}) {
    const std::string at = fmt::format("told {}x{}, given {}x{}", told.x, told.y, given.x, given.y);
    SDL_SetWindowSize(m_window, told.x, told.y);
    ASSERT_TRUE(ResizeAtTheServer(m_window, given));
    for (int frame = 0; frame < 30 && Screen::size() != given; ++frame) {
      SDL_Delay(10);
      RunFrames();
    }
    ASSERT_EQ(Screen::size(), given) << at;
    RunFrames(2);
    const std::vector<unsigned long> shown = WindowContents(m_window);
    ASSERT_EQ(shown.size(), static_cast<size_t>(given.x * given.y)) << at;
    RenderLoop::Invalidate();
    RunFrames();
    const PixelRect differing = Differing(shown, WindowContents(m_window), given.x);
    EXPECT_TRUE(differing.isEmpty()) << at << ": the window differs within " << differing.x0 << ","
                                     << differing.y0 << " " << differing.width() << "x" << differing.height();
  }
  EXPECT_EQ(Log::errorCount(), errors) << "a copy to the window was refused";
}

// A request that the X server refuses is logged, and the game goes on drawing.
TEST_F(SdlWindowTest, ARefusedRequestIsLoggedAndTheGameGoesOn) {
  RunFrames(2);
  const int errors = Log::errorCount();
  // A size of nothing is out of range for any window.
  ASSERT_TRUE(ResizeAtTheServer(m_window, {0, 0}));
  EXPECT_EQ(Log::errorCount(), errors + 1);
  Reshape({300, 500});
  RunFrames(2);
  EXPECT_EQ(Screen::size(), Vec2i(300, 500));
  EXPECT_NE(PixelAt(Screen::size() - 1), 0u);
}

}  // namespace
}  // namespace hueloom
