#include "telemetry/errors/exception_hunter.h"

#include "bridge/sdk_manager.h"
#include "engine/codec/digest.h"
#include "engine/core/frames.h"

namespace hueloom {
namespace {

constexpr double kBatchSeconds = 5.5;
constexpr double kSendStepSeconds = 0.5;
// A batch is worked off at one entry a frame, which a fault that logs twice a frame would outrun for ever.
constexpr size_t kMaxWaitingEntries = 1024;

}  // namespace

void ExceptionHunter::OnInit() {
  Guarded("ExceptionHunter", [this] {
    mExceptionAgent.emplace();
    m_logCallback = Log::AddCallback(OnLogCallbackHandler);
    StartRoutine(Send());
  });
}

void ExceptionHunter::OnDestroy() {
  if (m_logCallback) Log::RemoveCallback(*m_logCallback);
  SceneSingleton::OnDestroy();
}

void ExceptionHunter::OnLogCallbackHandler(LogLevel level, std::string_view message,
                                           std::string_view origin) {
  if (level < LogLevel::Error || message.empty()) return;
  // The log knows only where an exception was caught, and many different ones are caught in one place.
  const std::string stack = origin.empty() ? "" : fmt::format("{}\ncaught in {}", message, origin);
  AddErrorInfo(ExceptionInfo::FromLogEntry(level, message, stack));
}

void ExceptionHunter::AddErrorInfo(ExceptionInfo eInfo) {
  bool first = false;
  {
    const std::lock_guard lock(mLock);
    first = mCurExceptionList.empty();
    if (mCurExceptionList.size() < kMaxWaitingEntries) mCurExceptionList.push_back(std::move(eInfo));
  }
  // A loop that rests has to hear of the batch to keep its time.
  if (first) Frames::Wake();
}

bool ExceptionHunter::AnyWaiting() {
  const std::lock_guard lock(mLock);
  return !mCurExceptionList.empty();
}

std::vector<ExceptionInfo> ExceptionHunter::TakeBatch() {
  const std::lock_guard lock(mLock);
  return std::exchange(mCurExceptionList, {});
}

void ExceptionHunter::SendInfoDirectly(const AnalyticsMap& map) {
  if (SDKManager* bridge = SDKManager::Instance()) bridge->SendErrorExceptionEvent("act_error", map);
}

Routine ExceptionHunter::Send() {
  const Wait batchTime = WakingWhile(Seconds(kBatchSeconds), &AnyWaiting);
  while (true) {
    co_await batchTime;
    std::vector<ExceptionInfo> batch = TakeBatch();

    OrderedMap<std::string, ExceptionSendInfo> groups;
    for (ExceptionInfo& info : batch) {
      if (info.stack.empty()) info.stack = "abstract stack: " + info.reason;
      ExceptionSendInfo& group = groups[Md5Hex(AsBytes(info.stack))];
      if (++group.exceptionCount == 1) group.exceptionInfo = std::move(info);
      co_await EndOfFrame{};
    }
    for (const auto& [md5, group] : groups) {
      SendInfoDirectly(mExceptionAgent->GetSendDict(md5, group));
      co_await Seconds(kSendStepSeconds);
    }
  }
}

}  // namespace hueloom
