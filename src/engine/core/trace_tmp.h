/*
 * Prints printf-style trace lines to stderr, stamped with the milliseconds since the first trace,
 * if HUELOOM_TRACE was in the environment when TraceOn was first asked.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
namespace hueloom {
inline double TraceNowMs() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
inline bool TraceOn() { static const bool on = std::getenv("HUELOOM_TRACE") != nullptr; return on; }
#define TRACE(...) do { if (::hueloom::TraceOn()) { std::fprintf(stderr, "[%9.2f] ", ::hueloom::TraceNowMs()); std::fprintf(stderr, __VA_ARGS__); std::fprintf(stderr, "\n"); } } while (0)
}
