/*
 * Drives a callback-style call from a coroutine: each round sends it, polls a shared record once a
 * frame until the callback has filled it, then ends or waits before the next round.
 */
#include "net/api/retry_until_success.h"

#include <memory>

#include "engine/codec/enum_name.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

constexpr int kNoNetworkRetrySeconds = 5;

// A failed answer must end the wait too, hence isDone beside succeeded.
struct Attempt {
  bool isDone = false;
  bool succeeded = false;
  NetLoadResponseType transport{};
};

}  // namespace

Routine RetryUntilSuccess(PersistentCall call) {
  while (true) {
    // Shared with the callback, which may come after this routine has been stopped.
    const auto attempt = std::make_shared<Attempt>();
    // The callback may answer inside send; the wait below then passes without yielding a frame.
    call.send([attempt](bool succeeded, NetLoadResponseType transport) {
      *attempt = {true, succeeded, transport};
    });
    while (!attempt->isDone) co_await NextFrame{};
    if (attempt->succeeded) co_return;

    if (attempt->transport == NetLoadResponseType::NoNetwork) {
      Log::Warning("{}请求失败，没有网络，{}秒后重试", call.label, kNoNetworkRetrySeconds);
      co_await Seconds(kNoNetworkRetrySeconds);
    } else {
      Log::Warning("{}请求失败，{}秒后重试, reason = {}", call.label, call.retrySeconds,
                   EnumName(attempt->transport));
      co_await Seconds(call.retrySeconds);
    }
  }
}

}  // namespace hueloom
