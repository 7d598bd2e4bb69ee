#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/codec/url.h"
#include "engine/core/bytes.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "net/queue/net_load_types.h"
#include "net/url/net_url.h"

namespace hueloom {

class AssetBundle;
class Texture2D;
class WebRequest;

// One download as the queue sees it: what to fetch, who waits for it, and what came back. Main thread only.
class NetLoadRequest {
 public:
  // (request, callbackIndex, callbackID). The request lasts for the call. The caller at index 0 takes over
  // its texture or bundle, and must destroy it in the end; later callers share it.
  using FinishCallbackDelegate = Callback<const NetLoadRequest&, int, int>;
  using ProgressCallback = Callback<float>;

  // What an attempt brought: an error, or the bytes and whatever the load kind makes of them.
  struct Outcome {
    std::string error;
    Bytes bytes;
    Ref<Texture2D> texture;
    Ref<AssetBundle> assetbundle;
  };

  NetLoadRequest(NetUrl url, LoadPriority priority, NetLoadType loadType, bool canRetry, bool canAbort,
                 NetLoadTimeoutInfo timeoutInfo = NetLoadTimeoutInfo::None);

  const NetUrl& url() const { return m_Url; }
  LoadPriority priority() const { return m_Priority; }
  NetLoadType loadType() const { return m_LoadType; }
  NetLoadTimeoutInfo timeoutInfo() const { return m_TimeoutInfo; }
  bool canRetry() const { return m_CanRetry; }
  bool canAbort() const { return m_CanAbort; }
  bool markTextureNonReadable() const { return m_MarkTextureNonReadable; }
  // Absent for a GET.
  const std::optional<FormFields>& FormParam() const { return m_FormParam; }
  bool UseGZip() const { return m_UseGZip; }
  bool UseHttpContinue() const { return m_UseHttpContinue; }
  // The Base64 MD5 that the bytes must have; empty takes any bytes.
  const std::string& digest() const { return m_Digest; }
  // Free for the caller's own use.
  int customFlagState() const { return m_CustomFlagState; }

  void SetTimeoutInfo(NetLoadTimeoutInfo timeoutInfo) { m_TimeoutInfo = timeoutInfo; }
  void SetUseHttpContinue(bool use) { m_UseHttpContinue = use; }
  void SetCustomFlagState(int state) { m_CustomFlagState = state; }
  void SetPriority(LoadPriority priority) { m_Priority = priority; }
  void SetTextureNonReadable(bool nonReadable) { m_MarkTextureNonReadable = nonReadable; }
  void SetFormParam(const std::optional<FormFields>& form);
  void SetGZip(bool useGZip) { m_UseGZip = useGZip; }
  void SetDigest(std::string digest) { m_Digest = std::move(digest); }

  bool isDone() const { return m_IsDone; }
  // Empty on success.
  const std::string& error() const { return m_Outcome.error; }
  // Also set by a time-out.
  bool isAbort() const { return m_IsAbort; }
  bool isTimeout() const { return m_IsTimeout; }
  int responseCode() const { return m_ResponseCode; }
  // The last attempt brought more than a request may.
  bool isTooLarge() const { return m_IsTooLarge; }
  // The last attempt brought bytes of another digest than the one asked for.
  bool isRefused() const { return m_IsRefused; }
  int retryCount() const { return m_RetryCount; }
  const Bytes& bytes() const { return m_Outcome.bytes; }
  Texture2D* texture() const { return m_Outcome.texture; }
  AssetBundle* assetbundle() const { return m_Outcome.assetbundle; }
  // Whether the reply says that its body is enciphered.
  bool IsEncrypt() const;
  NetLoadResultType result() const { return ResultOf(error()); }

  // The rest is for the queue and its pools.

  // The same two callbacks with the same id are added once.
  void AddCallbackListener(FinishCallbackDelegate onFinish, ProgressCallback onProgress, int callbackID);
  void IncreaseReferenceCount() { ++m_ReferenceCount; }
  // One caller withdraws; the request is aborted when none remains.
  void Abort();
  // Aborts the request and its transfer for all callers.
  void ForceAbortOnLoading();
  // Takes an abort back.
  void Restore();
  void ResetRetryCount() { m_RetryCount = 0; }
  void PrepareRetry();

  void OnStart(const std::shared_ptr<WebRequest>& transfer);
  // Once a frame during the transfer: applies the limits and reports progress.
  void OnTick(float downloadProgress, NetLoadTimeoutInfo timeoutInfo);
  void OnProgress(float progress, bool ignoreIfSame);
  void CheckFinishInfo(const WebRequest& transfer);
  // False, and the request refused, when the bytes are not those of its digest.
  bool CheckDigest(ByteView bytes);
  NetLoadResultType CheckFinishResult(const std::string& error);
  // The final report to every caller.
  void OnFinish(Outcome outcome);

 private:
  struct CallbackInfo {
    FinishCallbackDelegate finishCallback;
    ProgressCallback progressCallback;
    int callbackID = 0;

    bool operator==(const CallbackInfo&) const = default;
  };

  NetLoadResultType ResultOf(const std::string& error) const;
  void ReportTransferQuality(double loadTime) const;

  NetUrl m_Url;
  LoadPriority m_Priority;
  NetLoadType m_LoadType;
  NetLoadTimeoutInfo m_TimeoutInfo;
  bool m_CanRetry;
  bool m_CanAbort;
  bool m_MarkTextureNonReadable = false;
  std::optional<FormFields> m_FormParam;
  bool m_UseGZip = false;
  std::string m_Digest;
  bool m_UseHttpContinue = false;
  int m_CustomFlagState = -1;

  std::vector<CallbackInfo> m_CallbackList;
  int m_ReferenceCount = 1;
  int m_RetryCount = 0;
  bool m_IsDone = false;
  bool m_IsAbort = false;
  bool m_IsTimeout = false;

  std::weak_ptr<WebRequest> m_Transfer;
  double m_StartTime = 0;
  double m_RealStartTime = 0;
  double m_LastReceiveTime = 0;
  float m_LastProgress = 0;

  int m_ResponseCode = 0;
  bool m_IsTooLarge = false;
  bool m_IsRefused = false;
  std::map<std::string, std::string> m_ResponseHeaders;
  Outcome m_Outcome;
};

using NetLoadRequestPtr = std::shared_ptr<NetLoadRequest>;

}  // namespace hueloom
