#include "telemetry/errors/exception_catcher.h"

#include "bridge/sdk_manager.h"
#include "engine/core/log.h"
#include "framework/core/main_loop.h"

namespace hueloom {
namespace {

void Forward(LogLevel level, std::string_view message, std::string_view origin) {
  // A report that fails logs an error, which must not be reported in turn.
  thread_local bool isReporting = false;
  if (level < LogLevel::Error || isReporting) return;
  MainLoop::DispatchMainQueue([message = std::string(message), origin = std::string(origin)] {
    isReporting = true;
    if (SDKManager* bridge = SDKManager::Instance()) bridge->SendEngineException(message, "", origin, "");
    isReporting = false;
  });
}

}  // namespace

void ExceptionCatcher::OnWake() {
  m_logCallback = Log::AddCallback(Forward);
}

void ExceptionCatcher::OnDestroy() {
  Log::RemoveCallback(m_logCallback);
}

}  // namespace hueloom
