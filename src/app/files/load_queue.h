#pragma once

#include <functional>
#include <memory>

#include "app/files/custom_queue.h"
#include "app/files/load_request.h"
#include "engine/core/routine.h"

namespace hueloom {

// The waiting and the running requests of one kind of the file loader.
template <class Request>
class LoadQueue {
 public:
  using RequestPtr = std::shared_ptr<Request>;

  // Queues `request`, or joins the one that is already there for its location. Answers the one that counts.
  Request& Submit(RequestPtr request) {
    const auto sameFile = [&](const RequestPtr& other) { return other->filePath() == request->filePath(); };
    RequestPtr existing = m_running.Find(sameFile);
    if (!existing) existing = m_waiting.Find(sameFile);
    if (existing) {
      existing->IncreaseReferenceCount();
      return *existing;
    }
    Enqueue(request);
    return *request;
  }

  // Whether there was such a request.
  bool AbortRunning(const std::string& srcPath) { return Abort(m_running, srcPath); }
  bool AbortWaiting(const std::string& srcPath) { return Abort(m_waiting, srcPath); }

  // An endless routine that serves one request at a time. `load` leaves the result or an error in it.
  Routine Work(std::function<Routine(Request&)> load) {
    for (;;) {
      if (const RequestPtr request = TakeNext()) {
        m_running.Enqueue(request);
        co_await load(*request);
        StopRunning(request);
        request->OnFinish();
        co_await NextFrame{};
      } else {
        // A request that is queued rings.
        co_await m_queued.NextRing();
      }
    }
  }

 private:
  static bool Abort(const CustomQueue<RequestPtr>& requests, const std::string& srcPath) {
    const RequestPtr found =
        requests.Find([&](const RequestPtr& other) { return other->srcPath() == srcPath; });
    if (found) found->Abort();
    return found != nullptr;
  }

  void Enqueue(const RequestPtr& request) {
    m_queued.Ring();
    switch (request->priority()) {
      case LoadPriority::Top:
      case LoadPriority::Independent:
      case LoadPriority::Immediate:
        m_waiting.InsertToFirst(request);
        break;
      case LoadPriority::High:
        m_waiting.InsertBefore(
            [](const RequestPtr& other) { return other->priority() <= LoadPriority::Normal; }, request);
        break;
      default:
        m_waiting.Enqueue(request);
    }
  }

  RequestPtr TakeNext() {
    RequestPtr request = m_waiting.Dequeue();
    while (request && request->isAbort()) request = m_waiting.Dequeue();
    return request;
  }

  void StopRunning(const RequestPtr& request) {
    m_running.FindAndRemove([&](const RequestPtr& other) { return other == request; });
  }

  CustomQueue<RequestPtr> m_waiting;
  CustomQueue<RequestPtr> m_running;
  // An idle Work routine sleeps on it.
  Doorbell m_queued;
};

}  // namespace hueloom
