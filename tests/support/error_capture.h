#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace hueloom::test {

// Collects the error lines that any thread logs while it lives.
class ErrorCapture {
 public:
  ErrorCapture() = default;
  ErrorCapture(const ErrorCapture&) = delete;
  ~ErrorCapture() { Log::RemoveCallback(m_id); }

  // The lines since the last call.
  std::vector<std::string> Take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_lines, {});
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
  int m_id = Log::AddCallback([this](LogLevel level, std::string_view message, std::string_view) {
    const std::lock_guard lock(m_mutex);
    if (level >= LogLevel::Error) m_lines.emplace_back(message);
  });
};

}  // namespace hueloom::test
