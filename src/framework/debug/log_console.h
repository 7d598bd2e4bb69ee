#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/debug/log_data.h"

namespace hueloom {

// The overlay's list of log lines, with a filter for each kind. It hears every thread, and is itself for the
// main one.
class LogConsole {
 public:
  void StartListening();
  void StopListening();
  void TakeInNewLines();
  // Inside a Gui window.
  void Draw();

 private:
  // Shared with the log's callback, which may still be running on another thread when the console is gone.
  struct Inbox {
    std::mutex mutex;
    std::vector<LogData> lines;
  };

  std::shared_ptr<Inbox> m_inbox = std::make_shared<Inbox>();
  int m_callbackId = 0;
  std::vector<LogData> m_LogDatas;
  int m_SelectedLogIndex = -1;
  // Of info, warnings and errors.
  std::array<int, 3> m_LogTypeCounts{};
  std::array<bool, 3> m_showLogType{true, true, true};
};

}  // namespace hueloom
