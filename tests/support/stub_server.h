#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hueloom::test {

struct StubRequest {
  std::string method;
  std::string path;
  std::string target;  // The path and query as they were sent.
  std::string body;
  std::map<std::string, std::string> params;  // From the query and the form.
  std::map<std::string, std::string> headers;
};

struct StubReply {
  enum class Fault {
    None,
    Stall,     // Sends half of the body, and then nothing.
    CutShort,  // Sends half of the body, and hangs up.
  };

  int status = 200;
  std::string body;
  std::map<std::string, std::string> headers;
  Fault fault = Fault::None;
  // When valid, the body goes out once this is ready (or after ten seconds), while the others are answered.
  std::shared_future<void> heldUntil;
  // Over 1, the body is sent this many times over, in chunks and with no length, so that a huge answer
  // costs the server no memory.
  int repeat = 1;
};

// The files of a fresh self-signed certificate, in the test's folder.
struct Certificate {
  static Certificate For(const std::string& address);

  std::string certFile;
  std::string keyFile;
};

// A real HTTP server on a loopback port that answers as the test says, on threads of its own.
class StubServer {
 public:
  using Handler = std::function<StubReply(const StubRequest&)>;

  // Speaks HTTPS when given a certificate.
  explicit StubServer(Handler handler, const Certificate& certificate = {});
  ~StubServer();

  // "http://127.0.0.1:port"
  const std::string& origin() const;
  // Everything received so far, in order.
  std::vector<StubRequest> requests() const;
  int Count(const std::string& path) const;
  // Of the replies to `path` that repeat their body, the bytes handed to the connection so far: a client
  // that stops reading takes no more than the connection's buffers hold.
  size_t RepeatedBytesSent(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace hueloom::test
