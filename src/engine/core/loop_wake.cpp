/*
 * Keeps a wake in a flag, set before the waker runs, until Take clears it; repeated wakes merge
 * into one.
 */
#include "engine/core/loop_wake.h"

#include <atomic>

namespace hueloom {
namespace {

std::atomic<bool> g_woken = false;
std::atomic<void (*)()> g_waker = nullptr;

}  // namespace

void LoopWake::Wake() {
  g_woken = true;
  if (void (*wake)() = g_waker.load()) wake();
}

bool LoopWake::Take() {
  return g_woken.exchange(false);
}

void LoopWake::SetWaker(void (*wake)()) {
  g_waker = wake;
}

}  // namespace hueloom
