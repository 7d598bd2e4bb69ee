/*
 * Serves a test's replies over loopback HTTP or HTTPS and records the requests. One lambda answers
 * both GET and POST: under the state's mutex it logs the request and runs the test's handler, and
 * Send() turns the reply into a response. Bodies that repeat, wait or break off are written by
 * providers that run after that lambda has returned. The constructor returns once the server is
 * running.
 */
#include "support/stub_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <algorithm>

#include "engine/codec/aes.h"
#include "engine/codec/hex.h"
#include "support/sandbox.h"

namespace hueloom::test {
namespace {

using namespace std::chrono_literals;

// A held or stalled reply occupies a worker until it ends, so this bounds how many can be pending
// while others are answered.
constexpr size_t kThreads = 32;

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
  return {object, free};
}

// The first special case that applies wins: `repeat`, then `heldUntil`, then `fault`. A fault is
// therefore ignored on a repeated or held reply.
void Send(const StubReply& reply, httplib::Response& response, std::function<void(size_t)> taken) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (reply.repeat > 1) {
    // Each call writes one copy of the body. With `repeat` 3, calls one to three write and the
    // fourth ends the stream. `taken` counts a copy only after its write succeeds.
    const auto sendOnce = [reply, taken = std::move(taken), sent = 0](size_t,
                                                                      httplib::DataSink& sink) mutable {
      if (sent++ < reply.repeat) {
        if (!sink.write(reply.body.data(), reply.body.size())) return false;
        taken(reply.body.size());
        return true;
      }
      sink.done();
      return true;
    };
    return response.set_chunked_content_provider("application/octet-stream", sendOnce);
  }
  if (reply.heldUntil.valid()) {
    // Called once the handler has let go of the server's lock.
    const auto sendLater = [reply](size_t, size_t, httplib::DataSink& sink) {
      reply.heldUntil.wait_for(10s);
      return sink.write(reply.body.data(), reply.body.size());
    };
    return response.set_content_provider(reply.body.size(), "application/octet-stream", sendLater);
  }
  if (reply.fault == StubReply::Fault::None)
    return response.set_content(reply.body, "application/octet-stream");

  // The server calls this again and again until it answers false, the client leaves, or the server stops.
  const auto sendHalf = [reply](size_t offset, size_t, httplib::DataSink& sink) {
    // The full length is announced but half is sent: for 10 bytes, 5 go out and the next call has
    // offset 5. CutShort then answers false, while Stall keeps answering true without writing, as
    // long as the client is there.
    if (offset == 0) return sink.write(reply.body.data(), reply.body.size() / 2);
    std::this_thread::sleep_for(1ms);
    return reply.fault == StubReply::Fault::Stall && sink.is_writable();
  };
  response.set_content_provider(reply.body.size(), "application/octet-stream", sendHalf);
}

}  // namespace

Certificate Certificate::For(const std::string& address) {
  // The random name serves as subject and file name, so certificates in one folder do not
  // overwrite each other.
  const std::string name = HexEncode(SecureRandomBytes(8));
  const auto key = Own(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const auto x509 = Own(X509_new(), &X509_free);
  X509_set_version(x509.get(), X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
  X509_set_pubkey(x509.get(), key.get());
  X509_NAME* subject = X509_get_subject_name(x509.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, AsBytes(name).data(), static_cast<int>(name.size()),
                             -1, 0);
  X509_set_issuer_name(x509.get(), subject);
  // Clients check an IP address against the alternative names, so the common name would not do.
  const auto alias =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
          &X509_EXTENSION_free);
  // The extension is copied into the certificate, so `alias` still frees its own.
  X509_add_ext(x509.get(), alias.get(), -1);
  // Signing comes last because the signature covers the fields set above.
  X509_sign(x509.get(), key.get(), EVP_sha256());

  Certificate files{TempDir() / (name + ".crt"), TempDir() / (name + ".key")};
  const auto create = [](const std::string& path) { return Own(BIO_new_file(path.c_str(), "w"), &BIO_free); };
  PEM_write_bio_X509(create(files.certFile).get(), x509.get());
  PEM_write_bio_PrivateKey(create(files.keyFile).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  return files;
}

struct StubServer::State {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::string origin;
  std::mutex mutex;
  std::vector<StubRequest> requests;
  std::map<std::string, size_t> repeatedBytes;
};

StubServer::StubServer(Handler handler, const Certificate& certificate) : m_state(std::make_unique<State>()) {
  const bool secure = !certificate.certFile.empty();
  m_state->server =
      secure ? std::make_unique<httplib::SSLServer>(certificate.certFile.c_str(), certificate.keyFile.c_str())
             : std::make_unique<httplib::Server>();
  const auto answer = [state = m_state.get(), handler = std::move(handler)](const httplib::Request& in,
                                                                            httplib::Response& response) {
    const StubRequest request{in.method,
                              in.path,
                              in.target,
                              in.body,
                              {in.params.begin(), in.params.end()},
                              {in.headers.begin(), in.headers.end()}};
    // Handlers run one at a time and need no lock of their own. They must not call requests() or
    // Count() on this server, which would wait for this same mutex.
    const std::lock_guard lock(state->mutex);
    state->requests.push_back(request);
    Send(handler(request), response, [state, path = in.path](size_t bytes) {
      const std::lock_guard lock(state->mutex);
      state->repeatedBytes[path] += bytes;
    });
  };
  httplib::Server& server = *m_state->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // One request per connection, so that an idle kept-alive client does not hold a worker.
  server.set_tcp_nodelay(true).set_keep_alive_max_count(1).Get(".*", answer).Post(".*", answer);

  int socket = -1;
  // Captures the descriptor during the bind, for the listen() call below.
  server.set_socket_options([&socket](int descriptor) { socket = descriptor; });
  const int port = server.bind_to_any_port("127.0.0.1");
  listen(socket, SOMAXCONN);  // The library's backlog is too short for a burst of downloads.
  m_state->origin = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
  m_state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

// The thread and the providers use State through raw pointers, so the server must stop and the
// thread be joined before State goes.
StubServer::~StubServer() {
  m_state->server->stop();
  m_state->thread.join();
}

const std::string& StubServer::origin() const {
  return m_state->origin;
}

std::vector<StubRequest> StubServer::requests() const {
  const std::lock_guard lock(m_state->mutex);
  return m_state->requests;
}

// Compares the path without its query, so /a?x=1 counts for /a.
int StubServer::Count(const std::string& path) const {
  return static_cast<int>(std::ranges::count(requests(), path, &StubRequest::path));
}

size_t StubServer::RepeatedBytesSent(const std::string& path) const {
  const std::lock_guard lock(m_state->mutex);
  const auto found = m_state->repeatedBytes.find(path);
  return found == m_state->repeatedBytes.end() ? 0 : found->second;
}

}  // namespace hueloom::test
