/*
 * Carries one download from its merged callers through its attempts to their callbacks. OnStart
 * begins an attempt, OnTick applies the time limits to it, the Check methods sort out how it
 * ended, and OnFinish hands the outcome to all listeners. The abort and time-out flags are shared
 * by these steps, and PrepareRetry clears them between attempts. CheckFinishInfo has to run before
 * CheckDigest, because it resets the refused mark that CheckDigest sets.
 */
#include "net/queue/net_load_request.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/http/web_request.h"
#include "framework/util/game_util.h"
#include "net/queue/net_load_callback_define.h"

namespace hueloom {
namespace {

// A limit below 1 means no limit. The comparison is strict: with a limit of 10 and a start at 5.0,
// 15.0 has not passed yet, 15.1 has.
bool HasPassed(int limitSeconds, double since) {
  return limitSeconds >= 1 && Time::time() - since > limitSeconds;
}

}  // namespace

NetLoadRequest::NetLoadRequest(NetUrl url, LoadPriority priority, NetLoadType loadType, bool canRetry,
                               bool canAbort, NetLoadTimeoutInfo timeoutInfo)
    : m_Url(std::move(url)),
      m_Priority(priority),
      m_LoadType(loadType),
      m_TimeoutInfo(timeoutInfo),
      m_CanRetry(canRetry),
      m_CanAbort(canAbort) {}

void NetLoadRequest::SetFormParam(const std::optional<FormFields>& form) {
  // An absent form leaves an earlier one in place.
  if (form) m_FormParam = form;
}

bool NetLoadRequest::IsEncrypt() const {
  const auto found = m_ResponseHeaders.find("is-encryption");
  return found != m_ResponseHeaders.end() && found->second == "true";
}

void NetLoadRequest::AddCallbackListener(FinishCallbackDelegate onFinish, ProgressCallback onProgress,
                                         int callbackID) {
  if (!onFinish && !onProgress) return;
  CallbackInfo info{std::move(onFinish), std::move(onProgress), callbackID};
  if (std::ranges::find(m_CallbackList, info) == m_CallbackList.end())
    m_CallbackList.push_back(std::move(info));
}

// Only counts down and sets the flag; the transfer itself is not stopped here. With two callers,
// the first call leaves the count at 1 and the download goes on, the second marks it aborted.
void NetLoadRequest::Abort() {
  m_ReferenceCount = std::max(m_ReferenceCount - 1, 0);
  if (m_ReferenceCount == 0) m_IsAbort = true;
}

void NetLoadRequest::ForceAbortOnLoading() {
  m_IsAbort = true;
  m_ReferenceCount = 0;
  // The request holds its transfer weakly, so the transfer may already be gone.
  if (const std::shared_ptr<WebRequest> transfer = m_Transfer.lock()) transfer->Abort();
}

void NetLoadRequest::Restore() {
  m_IsAbort = false;
  m_ReferenceCount = std::max(m_ReferenceCount, 1);
}

// The listeners stay, so the same callers hear of the next attempt, which goes out after a change
// of CDN.
void NetLoadRequest::PrepareRetry() {
  m_ReferenceCount = 1;
  m_IsAbort = false;
  m_IsTimeout = false;
  m_LastProgress = 0;
  m_ResponseHeaders.clear();
  ++m_RetryCount;
  m_Url.ChangeCDN();
}

void NetLoadRequest::OnStart(const std::shared_ptr<WebRequest>& transfer) {
  m_Transfer = transfer;
  m_StartTime = m_LastReceiveTime = Time::time();
  m_RealStartTime = Time::realtimeSinceStartup();
  m_LastProgress = 0;
}

void NetLoadRequest::OnTick(float downloadProgress, NetLoadTimeoutInfo timeoutInfo) {
  if (m_IsAbort || m_IsDone) return;
  const bool hasGrown = downloadProgress > m_LastProgress;
  if (hasGrown) m_LastReceiveTime = Time::time();
  m_LastProgress = downloadProgress;

  if (HasPassed(timeoutInfo.timeout_FromStartTime, m_StartTime) ||
      HasPassed(timeoutInfo.timeout_FromLastReceiveTime, m_LastReceiveTime)) {
    // Set before the abort, which raises the abort flag too; ResultOf tests the time-out first and
    // so still tells the two apart.
    m_IsTimeout = true;
    ForceAbortOnLoading();
  } else if (hasGrown) {
    // The last progress already equals this value, so asking to skip equal values would suppress
    // every report.
    OnProgress(downloadProgress, false);
  }
}

// Callbacks may add callbacks, hence the indexes; one that throws must not take the worker or the others with
// it.
void NetLoadRequest::OnProgress(float progress, bool ignoreIfSame) {
  if (ignoreIfSame && Approximately(progress, m_LastProgress)) return;
  for (size_t i = 0; i < m_CallbackList.size(); ++i) {
    Guarded("download progress", [&] { m_CallbackList[i].progressCallback(progress); });
  }
}

void NetLoadRequest::CheckFinishInfo(const WebRequest& transfer) {
  m_ResponseCode = transfer.responseCode();
  m_IsTooLarge = transfer.error() == WebRequest::kTooLarge;
  m_IsRefused = false;
  if (transfer.error().empty()) m_ResponseHeaders = transfer.responseHeaders();
}

bool NetLoadRequest::CheckDigest(ByteView bytes) {
  m_IsRefused = !m_Digest.empty() && GameUtil::ComputeMD5FromBytes(bytes, true) != m_Digest;
  return !m_IsRefused;
}

NetLoadResultType NetLoadRequest::CheckFinishResult(const std::string& error) {
  if (error == WebRequest::kTimedOut) m_IsTimeout = true;
  if (error == WebRequest::kAborted || error == "User Aborted") m_IsAbort = true;
  return ResultOf(error);
}

NetLoadResultType NetLoadRequest::ResultOf(const std::string& error) const {
  // An empty error wins over both flags: an abort that comes too late to stop the transfer still
  // yields NoError.
  if (error.empty()) return NetLoadResultType::NoError;
  if (m_IsTimeout) return NetLoadResultType::Timeout;
  if (m_IsAbort) return NetLoadResultType::Abort;
  return error == WebRequest::kNoInternet ? NetLoadResultType::Error_NoNet : NetLoadResultType::Error;
}

void NetLoadRequest::OnFinish(Outcome outcome) {
  // Taken before the callbacks run, so their own work does not count as load time.
  const double loadTime = Time::realtimeSinceStartup() - m_RealStartTime;
  m_IsDone = true;
  m_Outcome = std::move(outcome);
  // Skipped if the last tick already reported 1.
  if (error().empty()) OnProgress(1, true);
  // The size is read anew on each pass, so a listener added by a callback is still called, with
  // the next index.
  for (int i = 0; i < std::ssize(m_CallbackList); ++i) {
    Guarded("download", [&] { m_CallbackList[i].finishCallback(*this, i, m_CallbackList[i].callbackID); });
  }
  ReportTransferQuality(loadTime);
}

void NetLoadRequest::ReportTransferQuality(double loadTime) const {
  const std::string url = m_Url.GetCurrentUrl();
  const int host = m_Url.GetCurrentCDNIndex();
  if (error().empty()) {
    NetLoadCallbackDefine::onNetLoadSuccess.Raise(
        {static_cast<float>(loadTime), static_cast<int>(bytes().size()), url, host, m_Url.isUseCDN()});
    return;
  }
  using FailedType = NetLoadFailedArgs::FailedType;
  FailedType type = FailedType::LoadFailed;
  if (m_IsAbort) type = m_IsTimeout ? FailedType::Timeout : FailedType::Abort;
  NetLoadCallbackDefine::onNetLoadFailed.Raise({url, host, m_Url.isUseCDN(), type});
}

}  // namespace hueloom
