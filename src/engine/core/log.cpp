/*
 * Filters each line, writes it to standard error, then passes it to the callbacks on the logging
 * thread. Filter, verbosity and error count are atomics; the mutex guards the callback map and its
 * ids.
 */
#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include "engine/core/immortal.h"

namespace hueloom {
namespace {

// Indexed by the value of LogLevel, so the order must match the enum.
constexpr std::array kLevelNames = {"info", "warning", "error", "exception"};

struct LogState {
  std::atomic<LogLevel> filter = LogLevel::Info;
  std::atomic<bool> verbose = false;
  std::atomic<int> errorCount = 0;
  std::mutex mutex;
  std::map<int, Log::Callback> callbacks;
  int lastCallbackId = 0;
};

LogState& State() {
  return Immortal<LogState>();
}

bool Passes(LogLevel level) {
  return State().verbose || level >= State().filter;
}

void RunCallbacks(LogLevel level, std::string_view message, std::string_view origin) {
  // One flag per thread: a callback that logs, or whose exception Guarded logs, comes back here
  // through Write and would otherwise recurse.
  thread_local bool running = false;
  if (running) return;

  std::unique_lock lock(State().mutex);
  // The calls run on a copy with the mutex released, so a callback may add or remove callbacks
  // without a deadlock. One removed meanwhile can still receive this line.
  const std::map<int, Log::Callback> callbacks = State().callbacks;
  lock.unlock();

  running = true;
  for (const auto& entry : callbacks) Guarded("log callback", [&] { entry.second(level, message, origin); });
  running = false;
}

}  // namespace

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Tested before formatting, so a filtered line costs no string.
  if (Passes(level)) Write(level, fmt::vformat(format, args));
}

void Log::Write(LogLevel level, std::string_view message, std::string_view origin) {
  // A filtered error is not counted either.
  if (!Passes(level)) return;
  if (level >= LogLevel::Error) ++State().errorCount;

  std::string line = fmt::format("[{}] {}", kLevelNames[static_cast<int>(level)], message);
  line += origin.empty() ? "\n" : fmt::format(" (in {})\n", origin);
  std::fwrite(line.data(), 1, line.size(), stderr);
  RunCallbacks(level, message, origin);
}

void Log::SetFilter(LogLevel lowest) {
  State().filter = lowest;
}
void Log::SetVerbose(bool verbose) {
  State().verbose = verbose;
}
int Log::errorCount() {
  return State().errorCount;
}

int Log::AddCallback(Callback callback) {
  const std::lock_guard lock(State().mutex);
  State().callbacks.emplace(++State().lastCallbackId, std::move(callback));
  return State().lastCallbackId;
}

void Log::RemoveCallback(int id) {
  const std::lock_guard lock(State().mutex);
  State().callbacks.erase(id);
}

}  // namespace hueloom
