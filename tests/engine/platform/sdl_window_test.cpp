#include <GLES3/gl3.h>
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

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

// A window that the player reshapes keeps drawing at its new size, however far it grows or shrinks.
TEST(SdlWindowTest, AReshapedWindowDrawsAtItsNewSize) {
  const XServer server;
  if (!server.isRunning()) GTEST_SKIP() << "no X server is installed";
  const test::TestEngine engine(WindowOptions{.size = Vec2i(270, 480)});
  SDL_Window* const window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  SceneObject::Create("camera")->AddComponent<Camera>()->backgroundColor = Color{0.2f, 0.4f, 0.6f, 1};
  RunFrames(3);
  const std::uint32_t drawn = PixelAt({0, 0});
  ASSERT_NE(drawn, 0u);

  for (const Vec2i size : {Vec2i(320, 560), Vec2i(64, 64), Vec2i(1, 1), Vec2i(1000, 300), Vec2i(270, 480)}) {
    SDL_SetWindowSize(window, size.x, size.y);
    for (int frame = 0; frame < 30 && Screen::size() != size; ++frame) {
      SDL_Delay(10);
      RunFrames();
    }
    ASSERT_EQ(Screen::size(), size);
    RunFrames(2);
    EXPECT_EQ(PixelAt(size - 1), drawn) << "the far corner of " << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace hueloom
