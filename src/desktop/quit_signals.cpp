#include "desktop/quit_signals.h"

#include <atomic>
#include <csignal>

#include "engine/application/application.h"
#include "engine/application/frame_phases.h"

namespace hueloom::desktop {
namespace {

std::atomic<bool> g_signalled = false;

const FrameHook kQuitWhenSignalled(FramePhase::Services, [] {
  if (g_signalled) Application::Quit();
});

}  // namespace

void QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { g_signalled = true; };
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace hueloom::desktop
