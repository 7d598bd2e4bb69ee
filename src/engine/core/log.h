#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace hueloom {

enum class LogLevel { Info, Warning, Error, Exception };

// The process's log, on standard error. Any thread.
struct Log {
  // `origin` names where an exception was caught, and is otherwise empty.
  using Callback = std::function<void(LogLevel level, std::string_view message, std::string_view origin)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view message, std::string_view origin = {});

  // Lines below the filter are neither printed nor given to callbacks, unless the log is verbose.
  static void SetFilter(LogLevel lowest);
  static void SetVerbose(bool verbose);

  // The callback runs on the thread that logged. What it logs itself is printed but not fed back.
  static int AddCallback(Callback callback);
  static void RemoveCallback(int id);

  // Errors and exceptions logged so far.
  static int errorCount();

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Runs `body` and logs an exception that leaves it, so that one fault does not end the frame.
template <class Body>
bool Guarded(std::string_view origin, Body&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, error.what(), origin);
    return false;
  }
}

}  // namespace hueloom
