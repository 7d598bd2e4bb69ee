#pragma once

#include <functional>
#include <map>
#include <set>

#include "app/files/custom_queue.h"
#include "framework/core/scene_singleton.h"
#include "net/queue/net_loader_processor.h"

namespace hueloom {

// Unwraps downloaded bytes. An implementation is also an Object.
class INetLoadDecoder {
 public:
  virtual ~INetLoadDecoder() = default;
  virtual std::optional<Bytes> DecodeBytes(ByteView bytes, NetFileType netFileType) = 0;
};

// Everything about a download but its address and its callbacks.
struct NetLoadOptions {
  LoadPriority priority = LoadPriority::Normal;
  NetLoadTimeoutInfo timeoutInfo;
  NetLoadType loadType = NetLoadType::Bytes;
  bool canRetry = true;
  bool canAbort = true;
  bool markTextureNonReadable = false;
  bool isGZip = false;
  std::optional<FormFields> formParam;
  // The Base64 MD5 that the bytes must have; empty takes any bytes.
  std::string digest;
};

// The one queue of all downloads and config-API calls. A request goes to the worker pool of its priority, is
// merged with an identical one, and is tried up to six times; what answered 404, or more than a download may
// bring, is not asked for again in this run. Nor are bytes that have three times not been those of the digest
// asked for: such a refusal is answered at once, and the same address is tried again only by a later call.
//
// Every outcome, also an abort, reaches the finish callback exactly once. Without a URL nothing happens at
// all. Main thread only.
class NetLoader : public SceneSingleton<NetLoader>, public INetLoader {
 public:
  using Url = std::optional<NetUrl>;
  using OnFinish = NetLoadRequest::FinishCallbackDelegate;
  using OnProgress = NetLoadRequest::ProgressCallback;

  void Load(const Url& url, LoadPriority priority, OnFinish onFinish, OnProgress onProgress = {},
            int callbackID = -1, NetLoadTimeoutInfo timeoutInfo = {});
  void Load_NotAbort(const Url& url, LoadPriority priority, OnFinish onFinish, OnProgress onProgress = {},
                     int callbackID = -1);
  void LoadWithoutRetry(const Url& url, LoadPriority priority, OnFinish onFinish, OnProgress onProgress = {},
                        int callbackID = -1, NetLoadTimeoutInfo timeoutInfo = {});
  void LoadTexture(const Url& url, LoadPriority priority, bool isBundle, OnFinish onFinish,
                   OnProgress onProgress = {}, int callbackID = -1, bool markTextureNonReadable = true,
                   NetLoadTimeoutInfo timeoutInfo = {});
  void LoadAssetbundle(const Url& url, LoadPriority priority, bool isEncoded, OnFinish onFinish,
                       OnProgress onProgress = {}, int callbackID = -1, NetLoadTimeoutInfo timeoutInfo = {});
  // A POST when there is a form.
  void LoadNetConfigData(const Url& url, std::optional<FormFields> formParam, LoadPriority priority,
                         NetLoadTimeoutInfo timeoutInfo, bool retry, OnFinish onFinish);
  // What all of the above come down to.
  void DoLoadRequest(const Url& url, const NetLoadOptions& options, OnFinish onFinish,
                     OnProgress onProgress = {}, int callbackID = -1);

  // Running, or waiting anywhere but in the retry queue; and not aborted.
  bool IsLoading(const Url& url, NetLoadType loadType) const;
  // Stops a running request for all its callers; from a waiting one, withdraws one caller.
  void AbortNetLoadRequest(const Url& url);
  void RegisterNetLoadDecoder(INetLoadDecoder* decoder) { m_NetLoadDecoder = decoder; }

 protected:
  void OnInit() override;

 private:
  using Queue = CustomQueue<NetLoadRequestPtr>;

  struct Pool {
    std::shared_ptr<NetLoaderProcessor> processor;
    Queue waiting;
  };

  NetLoadRequestPtr DequeueRequest(const NetLoaderProcessor& processor) override;
  void OnStartRequest(const NetLoadRequestPtr& request) override;
  void OnFinishRequest(const NetLoadRequestPtr& request) override;
  bool RetryRequest(const NetLoadRequestPtr& request) override;
  void Mark404(const NetLoadRequest& request) override;
  bool Is404Before(const NetLoadRequest& request) const override;
  RoutineHandle StartRoutine(Routine routine) override;
  std::optional<Bytes> DecodeBytes(ByteView bytes, NetFileType netFileType) override;

  void AddNetLoadRequest(NetLoadRequestPtr request);

  std::vector<Pool> m_pools;
  Queue m_CurrentNetLoadRequestList;
  std::set<std::string> m_UrlSet_404;
  // By address and digest.
  std::map<std::pair<std::string, std::string>, int> m_refusals;
  Ref<INetLoadDecoder> m_NetLoadDecoder;
};

}  // namespace hueloom
