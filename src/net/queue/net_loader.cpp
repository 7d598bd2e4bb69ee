/*
 * Merges, queues and retries downloads, leaving each attempt to a NetLoaderProcessor. The Load
 * variants fill a NetLoadOptions and meet in DoLoadRequest, which joins a matching request or
 * makes a new one; AddNetLoadRequest then queues it in a pool and rings for a worker, or starts it
 * at once. The processor calls back through DequeueRequest, OnStartRequest, OnFinishRequest and
 * perhaps RetryRequest, which queues the same request again. The pools share one list of running
 * requests, and what m_UrlSet_404 and m_refusals record stops later attempts before they start.
 */
#include "net/queue/net_loader.h"
#include "engine/core/frames.h"

namespace hueloom {
namespace {

constexpr int kMaxRetries = 5;
constexpr int kNotFound = 404;
constexpr int kMaxRefusals = 3;

struct PoolPlan {
  const char* name;
  std::optional<LoadPriority> priority;  // The one that has this pool to itself.
  int workers;
  NetLoadTimeoutInfo defaultTimeouts;
};

// Row numbers double as indexes into m_pools, so kNormalPool and kRetryPool must follow when a row
// is added or moved. The last pair holds the limits from the start and since the last data: {10,
// 5} ends a transfer after 10 seconds in all or 5 without data, {-1, 7} only after 7 idle ones.
constexpr PoolPlan kPools[] = {
    {"Normal", {}, 5, {10, 5}},
    {"Independent", LoadPriority::Independent, 2, {-1, 7}},
    {"Independent2", LoadPriority::Independent2, 2, {-1, 7}},
    {"Independent3", LoadPriority::Independent3, 3, {-1, 7}},
    {"Background", LoadPriority::Background, 1, {-1, 7}},
    {"Background2", LoadPriority::Background2, 1, {-1, 10}},
    {"Retry", {}, 2, {10, -1}},
    {"ConfigData", LoadPriority::Config, 5, {-1, -1}},
};
constexpr size_t kNormalPool = 0;
constexpr size_t kRetryPool = 6;
constexpr NetLoadTimeoutInfo kImmediateTimeouts{-1, 7};

// An empty priority never equals a real one, so the Normal and Retry rows are reached only through
// `otherwise`. Background gives 4 whatever the fallback; High, which has no row, gives 0 when
// first queued and 6 on a retry.
size_t PoolOf(LoadPriority priority, size_t otherwise) {
  for (size_t pool = 0; pool < std::size(kPools); ++pool) {
    if (kPools[pool].priority == priority) return pool;
  }
  return otherwise;
}

bool IsFor(const NetLoadRequestPtr& request, const NetUrl& url) {
  return request->url().urlContent() == url.urlContent();
}

}  // namespace

void NetLoader::OnInit() {
  for (const PoolPlan& plan : kPools) {
    m_pools.push_back({std::make_shared<NetLoaderProcessor>(plan.name, this, plan.defaultTimeouts)});
  }
  // Workers start only once every pool exists, because a worker finds its queue by searching
  // m_pools.
  for (size_t pool = 0; pool < m_pools.size(); ++pool) m_pools[pool].processor->Start(kPools[pool].workers);
}

void NetLoader::Load(const Url& url, LoadPriority priority, OnFinish onFinish, OnProgress onProgress,
                     int callbackID, NetLoadTimeoutInfo timeoutInfo) {
  DoLoadRequest(url, {.priority = priority, .timeoutInfo = timeoutInfo}, std::move(onFinish),
                std::move(onProgress), callbackID);
}

void NetLoader::Load_NotAbort(const Url& url, LoadPriority priority, OnFinish onFinish, OnProgress onProgress,
                              int callbackID) {
  // canAbort is part of what makes two requests the same, so this one never shares a transfer with
  // an abortable request for the same address, and AbortNetLoadRequest passes it over.
  DoLoadRequest(url, {.priority = priority, .canAbort = false}, std::move(onFinish), std::move(onProgress),
                callbackID);
}

void NetLoader::LoadWithoutRetry(const Url& url, LoadPriority priority, OnFinish onFinish,
                                 OnProgress onProgress, int callbackID, NetLoadTimeoutInfo timeoutInfo) {
  const NetLoadOptions options{.priority = priority, .timeoutInfo = timeoutInfo, .canRetry = false};
  DoLoadRequest(url, options, std::move(onFinish), std::move(onProgress), callbackID);
}

void NetLoader::LoadTexture(const Url& url, LoadPriority priority, bool isBundle, OnFinish onFinish,
                            OnProgress onProgress, int callbackID, bool markTextureNonReadable,
                            NetLoadTimeoutInfo timeoutInfo) {
  const NetLoadOptions options{
      .priority = priority,
      .timeoutInfo = timeoutInfo,
      .loadType = isBundle ? NetLoadType::TextureBundle : NetLoadType::Texture,
      .markTextureNonReadable = markTextureNonReadable,
  };
  DoLoadRequest(url, options, std::move(onFinish), std::move(onProgress), callbackID);
}

void NetLoader::LoadAssetbundle(const Url& url, LoadPriority priority, bool isEncoded, OnFinish onFinish,
                                OnProgress onProgress, int callbackID, NetLoadTimeoutInfo timeoutInfo) {
  const NetLoadOptions options{
      .priority = priority,
      .timeoutInfo = timeoutInfo,
      .loadType = isEncoded ? NetLoadType::Assetbundle_encoded : NetLoadType::Assetbundle,
  };
  DoLoadRequest(url, options, std::move(onFinish), std::move(onProgress), callbackID);
}

void NetLoader::LoadNetConfigData(const Url& url, std::optional<FormFields> formParam, LoadPriority priority,
                                  NetLoadTimeoutInfo timeoutInfo, bool retry, OnFinish onFinish) {
  const NetLoadOptions options{
      .priority = priority,
      .timeoutInfo = timeoutInfo,
      .canRetry = retry,
      .isGZip = true,
      .formParam = std::move(formParam),
  };
  DoLoadRequest(url, options, std::move(onFinish));
}

void NetLoader::DoLoadRequest(const Url& url, const NetLoadOptions& options, OnFinish onFinish,
                              OnProgress onProgress, int callbackID) {
  if (!url) return;
  // Priority, timeouts, retry permission, GZip and texture readability are not compared: whoever
  // joins a running or waiting request takes it with the settings it already has.
  const auto isSame = [&](const NetLoadRequestPtr& other) {
    return IsFor(other, *url) && other->loadType() == options.loadType &&
           other->canAbort() == options.canAbort && other->FormParam() == options.formParam &&
           other->digest() == options.digest;
  };
  const auto join = [&](NetLoadRequest& request) {
    if (request.isAbort()) {
      request.Restore();
    } else {
      request.IncreaseReferenceCount();
    }
    request.AddCallbackListener(onFinish, onProgress, callbackID);
  };

  // An aborted running request is passed over, since its attempt will end as aborted and would
  // fail the new caller too.
  if (const auto running = m_CurrentNetLoadRequestList.Find(
          [&](const NetLoadRequestPtr& other) { return !other->isAbort() && isSame(other); })) {
    running->ResetRetryCount();
    join(*running);
  } else if (const auto waiting = m_pools[PoolOf(options.priority, kNormalPool)].waiting.Find(isSame)) {
    // Only the pool of the asked priority is searched, so a file that waits under Normal and is
    // asked for under Background becomes two requests. An aborted request stays in its queue until
    // a worker takes it, and until then `join` can revive it.
    join(*waiting);
  } else if (const auto failed = m_pools[kRetryPool].waiting.FindAndRemove(isSame)) {
    // An earlier caller's abort must not fail the new one.
    failed->Restore();
    failed->ResetRetryCount();
    // Must precede AddNetLoadRequest, which picks the pool by this priority.
    failed->SetPriority(options.priority);
    failed->AddCallbackListener(onFinish, onProgress, callbackID);
    AddNetLoadRequest(failed);
  } else {
    const auto request = std::make_shared<NetLoadRequest>(
        *url, options.priority, options.loadType, options.canRetry, options.canAbort, options.timeoutInfo);
    request->SetFormParam(options.formParam);
    request->SetTextureNonReadable(options.markTextureNonReadable);
    request->SetGZip(options.isGZip);
    request->SetDigest(options.digest);
    request->AddCallbackListener(onFinish, onProgress, callbackID);
    AddNetLoadRequest(request);
  }
}

void NetLoader::AddNetLoadRequest(NetLoadRequestPtr request) {
  const auto startAtOnce = [&](const char* poolName, NetLoadTimeoutInfo timeouts) {
    // No bell rings for it, and a refusal answers inside this call.
    Frames::Next();
    // Nothing here keeps the processor; it lives on through the shared pointer that its DoLoad
    // routine holds.
    std::make_shared<NetLoaderProcessor>(poolName, this, timeouts)->StartLoadImmediate(request);
  };
  Pool& pool = m_pools[PoolOf(request->priority(), kNormalPool)];
  switch (request->priority()) {
    case LoadPriority::High:
      pool.waiting.InsertBefore(
          [](const NetLoadRequestPtr& other) { return other->priority() <= LoadPriority::Normal; }, request);
      break;
    case LoadPriority::Top:
      pool.waiting.InsertToFirst(request);
      break;
    case LoadPriority::Immediate:
      return startAtOnce("LoadImmediate", kImmediateTimeouts);
    case LoadPriority::Immediate2:
      // The request's own limits stand in for a pool's, so a request without any runs unlimited,
      // where Immediate would give it 7 idle seconds.
      return startAtOnce("LoadImmediate2", request->timeoutInfo());
    default:
      pool.waiting.Enqueue(request);
  }
  pool.processor->OnRequestQueued();
}

bool NetLoader::IsLoading(const Url& url, NetLoadType loadType) const {
  if (!url) return false;
  const auto matches = [&](const NetLoadRequestPtr& request) {
    return IsFor(request, *url) && request->loadType() == loadType && !request->isAbort();
  };
  // A retry still counts as loading when its priority has a pool of its own, because it then waits
  // in that pool and not in Retry.
  for (size_t pool = 0; pool < m_pools.size(); ++pool) {
    if (pool != kRetryPool && m_pools[pool].waiting.Exist(matches)) return true;
  }
  return m_CurrentNetLoadRequestList.Exist(matches);
}

void NetLoader::AbortNetLoadRequest(const Url& url) {
  if (!url) return;
  const auto matches = [&](const NetLoadRequestPtr& request) {
    return IsFor(request, *url) && request->canAbort();
  };
  if (const NetLoadRequestPtr running = m_CurrentNetLoadRequestList.Find(matches))
    running->ForceAbortOnLoading();
  // A waiting request is not taken out: it keeps its place, and if it is aborted by the time a
  // worker takes it, PreCheck answers it. Only the first match in each pool is reached, whatever
  // its load type.
  for (const Pool& pool : m_pools) {
    if (const NetLoadRequestPtr waiting = pool.waiting.Find(matches)) waiting->Abort();
  }
}

NetLoadRequestPtr NetLoader::DequeueRequest(const NetLoaderProcessor& processor) {
  for (Pool& pool : m_pools) {
    if (pool.processor.get() == &processor) return pool.waiting.Dequeue();
  }
  return nullptr;
}

void NetLoader::OnStartRequest(const NetLoadRequestPtr& request) {
  m_CurrentNetLoadRequestList.Enqueue(request);
}

void NetLoader::OnFinishRequest(const NetLoadRequestPtr& request) {
  // Compares pointers, not addresses, because requests for one address with different digests or
  // load types can run side by side.
  m_CurrentNetLoadRequestList.FindAndRemove([&](const NetLoadRequestPtr& other) { return other == request; });
  // An answer too large to take will not shrink by asking again.
  if (request->responseCode() == kNotFound || request->isTooLarge()) Mark404(*request);
  if (request->isRefused()) ++m_refusals[{request->url().urlContent(), request->digest()}];
}

bool NetLoader::RetryRequest(const NetLoadRequestPtr& request) {
  // OnFinishRequest must have run before this, so that a 404 it has just recorded ends the retries
  // here. Retry counts 0 to 4 pass, 5 does not; false leaves the caller to report the failure.
  if (Is404Before(*request) || request->retryCount() >= kMaxRetries) return false;
  request->PrepareRetry();
  // An Immediate request comes back through the Retry pool, and without limits of its own it then
  // gets that pool's 10 seconds from the start.
  Pool& pool = m_pools[PoolOf(request->priority(), kRetryPool)];
  pool.waiting.Enqueue(request);
  pool.processor->OnRequestQueued();
  return true;
}

void NetLoader::Mark404(const NetLoadRequest& request) {
  m_UrlSet_404.insert(request.url().urlContent());
}

// A 404 bars the address for every digest. Refusals bar only the pair: after three for one digest,
// the address can still be fetched with another.
bool NetLoader::Is404Before(const NetLoadRequest& request) const {
  if (m_UrlSet_404.contains(request.url().urlContent())) return true;
  const auto refused = m_refusals.find({request.url().urlContent(), request.digest()});
  return refused != m_refusals.end() && refused->second >= kMaxRefusals;
}

RoutineHandle NetLoader::StartRoutine(Routine routine) {
  // The qualifier matters: an unqualified call would find this override and recurse without end.
  return Component::StartRoutine(std::move(routine));
}

std::optional<Bytes> NetLoader::DecodeBytes(ByteView bytes, NetFileType netFileType) {
  return m_NetLoadDecoder ? m_NetLoadDecoder->DecodeBytes(bytes, netFileType) : std::nullopt;
}

}  // namespace hueloom
