/*
 * Runs HTTP requests on top of Transfer without blocking the caller. Send starts a transfer and
 * enters the request in a shared list of raw, non-owning pointers. From then on UpdateAll pumps
 * the transfers and lets each listed request check its own, until Finish stores the error text,
 * drops the transfer and takes the request off the list. The destructor unlists as well, so that
 * no dangling pointer is left for the next pump.
 */
#include "engine/http/web_request.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/application/frame_phases.h"
#include "engine/codec/utf8.h"
#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/http/transfer.h"

namespace hueloom {
namespace {

using Clock = std::chrono::steady_clock;

const FrameHook kPump(FramePhase::Services, &WebRequest::UpdateAll);
const BusyCheck kBusy(&WebRequest::IsAnyAwaited);

struct InFlight {
  std::vector<WebRequest*> requests;
  std::chrono::milliseconds steppedPatience{5000};
};

}  // namespace

bool WebRequest::IsAllowed(const std::string& url) {
  return Transfer::IsAllowed(url);
}

WebRequest::WebRequest(std::string url) : m_url(std::move(url)) {}

WebRequest::~WebRequest() {
  std::erase(Immortal<InFlight>().requests, this);
}

void WebRequest::SetForm(const FormFields& form) {
  SetBody(EncodeForm(form), "application/x-www-form-urlencoded");
}

void WebRequest::SetBody(std::string body, const std::string& contentType) {
  m_body = std::move(body);
  SetRequestHeader("Content-Type", contentType);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  m_requestHeaders[name] = value;
}

void WebRequest::Send() {
  // m_isDone is never set back, so one object serves for one Send, and a request aborted
  // beforehand stays unsent.
  if (m_transfer || m_isDone) return;
  if (Application::reachability() == Reachability::NotReachable) return Finish(kNoInternet);

  SetRequestHeader("Expect", m_useHttpContinue ? "100-continue" : "");
  m_transfer = std::make_unique<Transfer>(m_url, m_requestHeaders, m_body, m_maxBodySize);
  m_sendTime = Time::realtimeSinceStartup();
  // Patience is read here, so a later change counts only for later requests. Without this line
  // m_awaitedUntil stays at the clock's epoch and the request holds up no frame.
  if (m_transfer->isLoopback()) m_awaitedUntil = Clock::now() + Immortal<InFlight>().steppedPatience;
  Immortal<InFlight>().requests.push_back(this);
  Update();
  if (!m_isDone) Frames::Next();
}

void WebRequest::Abort() {
  if (!m_isDone) Finish(kAborted);
}

Routine WebRequest::UntilDone() const {
  while (!m_isDone) co_await NextFrame{};
}

float WebRequest::downloadProgress() const {
  if (m_transfer) return m_transfer->progress();
  return m_isDone && m_error.empty() ? 1 : 0;
}

std::string WebRequest::text() const {
  return RepairUtf8(SkipByteOrderMark(AsText(m_bytes)));
}

void WebRequest::UpdateAll() {
  // A copy, because Update may call Finish, which erases from the shared list during the loop.
  const std::vector<WebRequest*> requests = Immortal<InFlight>().requests;
  if (requests.empty()) return;
  Transfer::PumpAll();
  for (WebRequest* request : requests) request->Update();
  // Transfers are pumped by frames.
  if (!Immortal<InFlight>().requests.empty()) Frames::Next();
}

bool WebRequest::IsAnyAwaited() {
  UpdateAll();
  return std::ranges::any_of(Immortal<InFlight>().requests, [](const WebRequest* request) {
    return Clock::now() < request->m_awaitedUntil;
  });
}

void WebRequest::SetSteppedPatience(std::chrono::milliseconds patience) {
  Immortal<InFlight>().steppedPatience = patience;
}

void WebRequest::Update() {
  if (m_transfer->isDone()) {
    m_responseCode = m_transfer->responseCode();
    m_responseHeaders = m_transfer->responseHeaders();
    m_bytes = m_transfer->TakeBytes();
    // Finish takes the text by value, before it destroys the transfer. Whatever else is wanted
    // from the transfer must be fetched above.
    Finish(m_transfer->isTooLarge() ? kTooLarge : m_transfer->error());
  } else if (m_timeout > 0 && Time::realtimeSinceStartup() - m_sendTime > m_timeout) {
    // Reached only while the transfer is unfinished, so a reply that is complete wins over the
    // limit.
    Finish(kTimedOut);
  }
}

void WebRequest::Finish(std::string error) {
  m_isDone = true;
  m_error = std::move(error);
  m_transfer.reset();
  std::erase(Immortal<InFlight>().requests, this);
}

}  // namespace hueloom
