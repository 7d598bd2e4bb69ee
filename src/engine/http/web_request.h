#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "engine/codec/url.h"
#include "engine/core/bytes.h"
#include "engine/core/routine.h"

namespace hueloom {

class Transfer;

// One HTTP request that never blocks: set it up, Send, and poll `isDone` or await `UntilDone`.
//
//   WebRequest request(url);
//   request.SetForm({{"id", id}});
//   request.Send();
//   co_await request.UntilDone();
//
// Only https is spoken, with the certificate verified (the setting "http.caFile" names other authorities than
// the system's), and plain http to this machine. Destroying a request aborts it. Main thread only.
class WebRequest {
 public:
  // The error texts that callers tell apart. Any other failure, also a status of 400 or more, has a text of
  // its own.
  static constexpr char kTimedOut[] = "Request timeout";
  static constexpr char kAborted[] = "Request aborted";
  static constexpr char kNoInternet[] = "No Internet Connection";
  // The body, once decompressed, is larger than the request allows.
  static constexpr char kTooLarge[] = "Response too large";
  // Every reply that the game asks for is far smaller, and a body is copied and parsed whole on the main
  // thread. A caller that expects more says so.
  static constexpr size_t kDefaultMaxBodySize = 4 << 20;

  // Whether the URL is well formed and of a kind that may be fetched.
  static bool IsAllowed(const std::string& url);

  // A GET, unless it is given a form or a body.
  explicit WebRequest(std::string url);
  ~WebRequest();

  // These count only before Send.
  void SetForm(const FormFields& form);
  void SetBody(std::string body, const std::string& contentType);
  void SetRequestHeader(const std::string& name, const std::string& value);
  void SetUseHttpContinue(bool use) { m_useHttpContinue = use; }
  // In real seconds from Send; 0, the default, is no limit.
  void SetTimeout(double seconds) { m_timeout = seconds; }
  // In bytes of the body as it is handed over, after decompression.
  void SetMaxBodySize(size_t bytes) { m_maxBodySize = bytes; }

  // A request that is refused outright is done when this returns. A second call does nothing.
  void Send();
  void Abort();
  // The request must outlive the wait.
  Routine UntilDone() const;

  const std::string& url() const { return m_url; }
  bool isDone() const { return m_isDone; }
  // 0..1. It grows with every byte, also when the server names no length.
  float downloadProgress() const;

  // The rest is set once done.
  // Empty on success.
  const std::string& error() const { return m_error; }
  // 0 when no answer came.
  int responseCode() const { return m_responseCode; }
  // Names are in lower case.
  const std::map<std::string, std::string>& responseHeaders() const { return m_responseHeaders; }
  const Bytes& bytes() const { return m_bytes; }
  std::string text() const;
  Bytes TakeBytes() { return std::move(m_bytes); }

  // Called by the frame loop: moves every request on.
  static void UpdateAll();
  // Under a stepped clock, frames wait for a request to this machine until it is this old, so that a test
  // which runs faster than life does not meet the game's own time-outs. A test of a stalling server shortens
  // it.
  static bool IsAnyAwaited();
  static void SetSteppedPatience(std::chrono::milliseconds patience);

 private:
  void Update();
  void Finish(std::string error);

  std::string m_url;
  std::map<std::string, std::string> m_requestHeaders;
  std::optional<std::string> m_body;
  bool m_useHttpContinue = false;
  double m_timeout = 0;
  size_t m_maxBodySize = kDefaultMaxBodySize;

  std::unique_ptr<Transfer> m_transfer;
  double m_sendTime = 0;
  std::chrono::steady_clock::time_point m_awaitedUntil;

  bool m_isDone = false;
  std::string m_error;
  int m_responseCode = 0;
  std::map<std::string, std::string> m_responseHeaders;
  Bytes m_bytes;
};

}  // namespace hueloom
