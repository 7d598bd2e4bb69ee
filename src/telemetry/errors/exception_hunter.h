#pragma once

#include <mutex>
#include <optional>

#include "framework/core/scene_singleton.h"
#include "telemetry/errors/exception_agent.h"

namespace hueloom {

// Catches every error that any thread logs, and every few seconds sends them to the native side as
// "act_error" events, one for each distinct stack. The work of a batch is spread over frames.
class ExceptionHunter : public SceneSingleton<ExceptionHunter> {
 public:
  // Any thread.
  static void AddErrorInfo(ExceptionInfo eInfo);
  static void SendInfoDirectly(const AnalyticsMap& map);

 private:
  void OnInit() override;
  void OnDestroy() override;
  static void OnLogCallbackHandler(LogLevel level, std::string_view message, std::string_view origin);
  static std::vector<ExceptionInfo> TakeBatch();
  // Whether a batch waits: until one does, the loop is not woken for its time.
  static bool AnyWaiting();
  Routine Send();

  // Static, so that a thread which is logging needs nothing of the component.
  static inline std::mutex mLock;
  static inline std::vector<ExceptionInfo> mCurExceptionList;

  std::optional<ExceptionAgent> mExceptionAgent;
  std::optional<int> m_logCallback;
};

}  // namespace hueloom
