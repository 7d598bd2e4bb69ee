#pragma once

#include "engine/core/routine.h"
#include "net/queue/net_load_request.h"

namespace hueloom {

class NetLoaderProcessor;

// The queue, as its pools see it.
class INetLoader {
 public:
  virtual ~INetLoader() = default;

  // The next request that waits for this pool, or null.
  virtual NetLoadRequestPtr DequeueRequest(const NetLoaderProcessor& processor) = 0;
  virtual void OnStartRequest(const NetLoadRequestPtr& request) = 0;
  virtual void OnFinishRequest(const NetLoadRequestPtr& request) = 0;
  // True when the request has been queued for another attempt.
  virtual bool RetryRequest(const NetLoadRequestPtr& request) = 0;
  virtual void Mark404(const NetLoadRequest& request) = 0;
  virtual bool Is404Before(const NetLoadRequest& request) const = 0;
  // The routine must end no later than the queue.
  virtual RoutineHandle StartRoutine(Routine routine) = 0;
  virtual std::optional<Bytes> DecodeBytes(ByteView bytes, NetFileType netFileType) = 0;
};

// A named pool of workers, each a routine that carries one request at a time through one attempt. The
// routines share the pool, so it lives as long as any of them runs.
class NetLoaderProcessor : public std::enable_shared_from_this<NetLoaderProcessor> {
 public:
  NetLoaderProcessor(std::string name, INetLoader* netLoader, NetLoadTimeoutInfo defaultTimeoutInfo);

  const std::string& name() const { return m_Name; }

  void Start(int processCount);
  // The queue calls this whenever it has put a request in this pool's way.
  void OnRequestQueued() const { m_queued.Ring(); }
  // One attempt of one request, begun inside this call.
  void StartLoadImmediate(NetLoadRequestPtr loadRequest);

 private:
  using Outcome = NetLoadRequest::Outcome;

  static Routine ProcessLoadQueue(std::shared_ptr<NetLoaderProcessor> self);
  static Routine DoLoad(std::shared_ptr<NetLoaderProcessor> self, NetLoadRequestPtr request);
  const char* PreCheck(const NetLoadRequest& request) const;
  // Awaited by DoLoad, which owns their arguments.
  Routine Download(NetLoadRequest& request, Outcome& outcome);
  Routine Unpack(const NetLoadRequest& request, Outcome& outcome);

  std::string m_Name;
  Ref<INetLoader> m_NetLoader;
  NetLoadTimeoutInfo m_DefaultTimeoutInfo;
  // An idle worker sleeps on it.
  Doorbell m_queued;
};

// Stands in for a slow transfer that brings nothing: ends after `waitTime` seconds of game time, or as soon
// as the request is aborted or times out.
Routine NetLoadFakeDelayWait(NetLoadRequestPtr request, float waitTime, NetLoadTimeoutInfo timeoutInfo);

}  // namespace hueloom
