/*
 * Carries requests through single attempts: check, transfer, digest, unpacking, answer. Pool
 * workers loop in ProcessLoadQueue and sleep on the doorbell when their queue is empty, while
 * StartLoadImmediate runs DoLoad once without a queue. Each step writes to one Outcome owned by
 * DoLoad, and a non-empty error there makes the later steps skip their work. The queue is told of
 * the start and the end of an attempt and decides on a retry; only when there is none does the
 * request's OnFinish run.
 */
#include "net/queue/net_loader_processor.h"

#include "engine/assets/asset_bundle.h"
#include "engine/core/time.h"
#include "engine/http/web_request.h"
#include "engine/render/texture.h"

namespace hueloom {
namespace {

using Outcome = NetLoadRequest::Outcome;

// Every file and reply that comes through the queue is far smaller: a puzzle file is under 1 MB. More is a
// fault of the server, and must cost neither the memory nor the traffic of a whole body.
constexpr size_t kMaxBodySize = 4 << 20;
constexpr char kNotTheDigestsBytes[] = "The download is not the one that its digest names";

// Drops whatever the attempt has made so far.
void Fail(Outcome& outcome, std::string error) {
  // The bundle and the texture must be released first, because the assignment below overwrites the
  // whole Outcome, bytes included, and leaves just the error.
  if (outcome.assetbundle) outcome.assetbundle->Unload(true);
  Destroy(outcome.texture);
  outcome = {.error = std::move(error)};
}

Routine DecodeTexture(const NetLoadRequest& request, Outcome& outcome) {
  const AssetRequest decoding = AssetRequest::DecodeTexture(outcome.bytes, request.markTextureNonReadable());
  co_await decoding.UntilDone();
  outcome.texture = decoding.asset<Texture2D>();
  if (!outcome.texture) Fail(outcome, "The download is not an image");
}

Routine OpenBundle(Bytes bytes, Outcome& outcome) {
  const AssetRequest opening = AssetBundle::LoadFromMemoryAsync(std::move(bytes));
  co_await opening.UntilDone();
  outcome.assetbundle = opening.asset<AssetBundle>();
  if (!outcome.assetbundle) Fail(outcome, "AssetBundle Create Failed!");
}

Routine TakeTextureFromBundle(const NetLoadRequest& request, Outcome& outcome) {
  const AssetRequest loading =
      outcome.assetbundle->LoadAssetAsync(request.url().GetFileNameWithoutExtension());
  co_await loading.UntilDone();
  outcome.texture = loading.asset<Texture2D>();
  // Passes false when a texture was found, so that unloading the bundle does not take the texture
  // with it.
  outcome.assetbundle->Unload(outcome.texture == nullptr);
}

}  // namespace

NetLoaderProcessor::NetLoaderProcessor(std::string name, INetLoader* netLoader,
                                       NetLoadTimeoutInfo defaultTimeoutInfo)
    : m_Name(std::move(name)), m_NetLoader(netLoader), m_DefaultTimeoutInfo(defaultTimeoutInfo) {}

void NetLoaderProcessor::Start(int processCount) {
  for (int i = 0; i < processCount; ++i) m_NetLoader->StartRoutine(ProcessLoadQueue(shared_from_this()));
}

void NetLoaderProcessor::StartLoadImmediate(NetLoadRequestPtr loadRequest) {
  m_NetLoader->StartRoutine(DoLoad(shared_from_this(), std::move(loadRequest)));
}

Routine NetLoaderProcessor::ProcessLoadQueue(std::shared_ptr<NetLoaderProcessor> self) {
  while (true) {
    if (const NetLoadRequestPtr request = self->m_NetLoader->DequeueRequest(*self)) {
      co_await DoLoad(self, request);
      // A refused request ends DoLoad without waiting a frame, so this pause keeps a long row of
      // refusals from being worked off within one frame.
      co_await NextFrame{};
    } else {
      // A request that is added rings.
      co_await self->m_queued.NextRing();
    }
  }
}

Routine NetLoaderProcessor::DoLoad(std::shared_ptr<NetLoaderProcessor> self, NetLoadRequestPtr request) {
  if (const char* refusal = self->PreCheck(*request)) {
    // A refused request never enters the running list, so OnFinishRequest is not called for it and
    // no retry is considered.
    request->OnFinish({.error = refusal});
    co_return;
  }

  Outcome outcome;
  self->m_NetLoader->OnStartRequest(request);
  co_await self->Download(*request, outcome);
  // The digest is that of the bytes as downloaded, so it is checked before an encoded bundle is
  // decoded.
  if (outcome.error.empty() && !request->CheckDigest(outcome.bytes)) Fail(outcome, kNotTheDigestsBytes);
  if (outcome.error.empty()) co_await self->Unpack(*request, outcome);
  // Asked after unpacking because that can take several frames, in which an abort may arrive;
  // whatever was unpacked by then is released.
  if (request->isAbort()) Fail(outcome, WebRequest::kAborted);

  const NetLoadResultType result = request->CheckFinishResult(outcome.error);
  // Comes before RetryRequest, which relies on the 404 record made here; the request also has to
  // leave the running list before it waits in a queue again.
  self->m_NetLoader->OnFinishRequest(request);
  // Asked again at once, a host sends the same bytes; the queue counts a refusal towards giving up instead.
  const bool mayPass =
      (result == NetLoadResultType::Error || result == NetLoadResultType::Timeout) && !request->isRefused();
  // No callback runs when another attempt is queued: the callers hear only of the last one.
  if (mayPass && request->canRetry() && self->m_NetLoader->RetryRequest(request)) co_return;
  request->OnFinish(std::move(outcome));
}

const char* NetLoaderProcessor::PreCheck(const NetLoadRequest& request) const {
  if (request.isAbort()) return "abortInQueue";
  return m_NetLoader->Is404Before(request) ? "404 before" : nullptr;
}

Routine NetLoaderProcessor::Download(NetLoadRequest& request, Outcome& outcome) {
  // Each attempt makes a new transfer and asks for the URL again, so a change of host since the
  // last attempt takes effect here.
  const auto transfer = std::make_shared<WebRequest>(request.url().GetCurrentUrl());
  if (request.FormParam()) transfer->SetForm(*request.FormParam());
  if (request.UseGZip()) transfer->SetRequestHeader("User-Agent", "gzip");
  transfer->SetUseHttpContinue(request.UseHttpContinue());
  transfer->SetMaxBodySize(kMaxBodySize);
  // The request's limits replace the pool's as a pair, not one by one: {30, -1} in the Normal
  // pool, whose own are {10, 5}, means 30 seconds in all and no idle limit.
  const NetLoadTimeoutInfo limits =
      request.timeoutInfo().IsNone() ? m_DefaultTimeoutInfo : request.timeoutInfo();
  request.OnStart(transfer);
  transfer->Send();

  // At least one frame, so that no caller is answered inside its own call. An abort ends the transfer too.
  do {
    co_await NextFrame{};
    if (!transfer->isDone()) request.OnTick(transfer->downloadProgress(), limits);
  } while (!transfer->isDone());

  request.CheckFinishInfo(*transfer);
  outcome.error = transfer->error();
  if (outcome.error.empty()) outcome.bytes = transfer->TakeBytes();
}

Routine NetLoaderProcessor::Unpack(const NetLoadRequest& request, Outcome& outcome) {
  switch (request.loadType()) {
    case NetLoadType::Bytes:
      break;
    case NetLoadType::Texture:
      co_await DecodeTexture(request, outcome);
      break;
    case NetLoadType::Assetbundle:
      co_await OpenBundle(outcome.bytes, outcome);
      break;
    case NetLoadType::Assetbundle_encoded:
      if (std::optional<Bytes> decoded = m_NetLoader->DecodeBytes(outcome.bytes, NetFileType::Assetbundle)) {
        co_await OpenBundle(std::move(*decoded), outcome);
      } else {
        Fail(outcome, "AssetBundle bytes is null!");
      }
      break;
    case NetLoadType::TextureBundle:
      co_await OpenBundle(outcome.bytes, outcome);
      // When the bundle could not be opened, OpenBundle has already recorded the error and there
      // is nothing to load from.
      if (outcome.assetbundle) co_await TakeTextureFromBundle(request, outcome);
      break;
  }
}

Routine NetLoadFakeDelayWait(NetLoadRequestPtr request, float waitTime, NetLoadTimeoutInfo timeoutInfo) {
  // The current frame's time counts from the outset. With frames of 0.1 seconds and a `waitTime`
  // of 0.25 the timer reads 0.1, 0.2 and 0.3, so the routine ticks twice and then ends; a
  // `waitTime` of 0 ends it without a tick.
  for (float timer = Time::deltaTime(); !request->isAbort() && timer < waitTime; timer += Time::deltaTime()) {
    request->OnTick(0, timeoutInfo);
    co_await NextFrame{};
  }
}

}  // namespace hueloom
