#include "desktop/quit_signals.h"

#include <semaphore.h>
#include <atomic>

#include <csignal>
#include <thread>

#include "engine/application/application.h"
#include "engine/application/frame_phases.h"
#include "engine/core/frames.h"

namespace hueloom::desktop {
namespace {

std::atomic<bool> g_signalled = false;
// A handler may only post to a semaphore; a thread of its own then wakes a loop that sleeps.
sem_t g_arrived;

const FrameHook kQuitWhenSignalled(FramePhase::Services, [] {
  if (g_signalled) Application::Quit();
});

}  // namespace

void QuitOnSignals() {
  struct sigaction action {};
  sem_init(&g_arrived, 0, 0);
  std::thread([] {
    while (sem_wait(&g_arrived) != 0) {
    }
    Frames::Wake();
  }).detach();
  action.sa_handler = [](int) {
    g_signalled = true;
    sem_post(&g_arrived);
  };
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace hueloom::desktop
