/*
 * Collects the functions that FrameHook and BusyCheck objects register when they are constructed,
 * and runs them when the frame loop asks. Both lists live in one shared Hooks object, and nothing
 * here takes an entry out again. A registered function must therefore stay callable for as long as
 * frames run.
 */
#include "engine/application/frame_phases.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

using namespace std::chrono_literals;

// A job always ends. A request may be held on purpose, and then its time-out has to come round.
constexpr auto kLongestJobWait = 5s;
constexpr auto kLongestBusyWait = 50ms;

struct Hooks {
  // Hooks of equal order run in the order of registration, which across source files is not fixed;
  // give them different orders where it matters.
  std::map<FramePhase, std::multimap<int, void (*)()>> byPhase;
  std::vector<bool (*)()> busyChecks;
};

}  // namespace

FrameHook::FrameHook(FramePhase phase, void (*run)(), int order) {
  Immortal<Hooks>().byPhase[phase].emplace(order, run);
}

void FrameHook::RunPhase(FramePhase phase) {
  for (const auto& [order, run] : Immortal<Hooks>().byPhase[phase]) Guarded("frame", run);
}

BusyCheck::BusyCheck(bool (*isBusy)()) {
  Immortal<Hooks>().busyChecks.push_back(isBusy);
}

// The second deadline starts only after the wait for jobs, so the two limits add up.
void BusyCheck::WaitForAll() {
  Jobs::WaitUntilIdle(kLongestJobWait);
  const auto deadline = std::chrono::steady_clock::now() + kLongestBusyWait;
  // The search stops at the first check that is busy, so those after it are polled once it answers
  // false.
  while (std::ranges::any_of(Immortal<Hooks>().busyChecks, [](auto isBusy) { return isBusy(); }) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(100us);
  }
}

}  // namespace hueloom
