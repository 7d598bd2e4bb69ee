#include "engine/application/engine.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/application/application.h"
#include "engine/application/frame_phases.h"
#include "engine/core/frames.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/resource.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace hueloom {
namespace {

constexpr int kLargeBlock = 1 << 20;

// A minimised game only has to notice that it is wanted again.
constexpr int kPausedFrameRate = 10;

Engine* g_current = nullptr;

}  // namespace

Engine::Engine(std::optional<WindowOptions> window) : m_windowOptions(std::move(window)) {
#ifdef __GLIBC__
  // Pictures and textures come and go by the megabyte. Mapped one by one, each goes back to the system when
  // freed; the allocator's own sliding threshold would soon put them in the heap, and keep its holes.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
  if (m_windowOptions) m_window = HostWindow::Open(*m_windowOptions);
  g_current = this;
}

Engine::~Engine() {
  Application::Quit();
  World::NotifyQuit();
  Guarded("quit", [] { Application::onQuit.Raise(); });
  Jobs::Shutdown();

  RoutineScheduler::StopAll();
  Tweens::KillAll();
  // Last hooks may wake managers that had never been used.
  while (!World::roots().empty()) World::DestroyRoots(true);
  FlushDestroyed();
  RoutineScheduler::StopAll();
  Jobs::Shutdown();

  FrameHook::RunPhase(FramePhase::Shutdown);
  Resource::DestroyAll();
  g_current = nullptr;
}

Engine* Engine::current() {
  return g_current;
}

void Engine::RunFrame(double restedSeconds) {
  if (Time::isStepped()) BusyCheck::WaitForAll();
  Time::BeginFrame(restedSeconds);
  if (m_window) m_window->PollEvents();
  Input::BeginFrame();

  Scene::RunPendingLoads();
  FrameHook::RunPhase(FramePhase::Services);
  FrameHook::RunPhase(FramePhase::Pointer);
  World::RunFirstFrameHooks();
  World::RunUpdates();
  RoutineScheduler::Update();
  Tweens::Update();
  // Whatever was made since the first pass is set up before it is drawn.
  World::RunFirstFrameHooks();
  FrameHook::RunPhase(FramePhase::Animation);
  World::RunLateUpdates();

  FrameHook::RunPhase(FramePhase::UiRebuild);
  if (m_window) FrameHook::RunPhase(FramePhase::Render);
  RoutineScheduler::EndFrame();
  FlushDestroyed();
  World::EndFrame();
}

void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  RunFrame();
  Log::Info("First frame");
  Clock::time_point due = Clock::now();
  double rested = 0;
  while (!Application::isQuitting()) {
    RunFrame(std::exchange(rested, 0.0));
    const int rate = Application::isPaused() ? kPausedFrameRate : std::max(Application::targetFrameRate(), 1);
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, Clock::now());
    const std::optional<double> next = Frames::TakeDue();
    if (!m_window || next == 0.0) {
      std::this_thread::sleep_until(due);
      continue;
    }
    // Nothing moves: sleep until something happens or falls due, but never wake sooner than the rate allows.
    // One sleep does both when what wakes the loop comes after the rate's next frame, as it does at rest.
    const Clock::time_point restFrom = Clock::now();
    std::optional<double> seconds;
    if (next) seconds = std::max(*next - (Time::realtimeSinceStartup() - Time::unscaledTime()), 0.0);
    m_window->WaitForEvents(seconds);
    std::this_thread::sleep_until(due);
    due = Clock::now();
    rested = std::chrono::duration<double>(due - restFrom).count();
  }
}

}  // namespace hueloom
