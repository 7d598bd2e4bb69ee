#include "server/listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>

#include "engine/codec/url.h"

namespace hueloom::server {
namespace {

constexpr size_t kMaxBodySize = 4 << 20;
constexpr size_t kMaxPathLength = 1024;
// A kept-alive connection holds a thread, and only connections from afar are worth keeping.
constexpr size_t kLocalThreads = 8;
constexpr size_t kPublicThreads = 64;

std::unique_ptr<httplib::Server> MakeServer(const ListenOptions& options) {
  if (options.certFile.empty() && options.keyFile.empty()) {
    if (!IsLoopbackHost(options.host))
      throw std::runtime_error("listening on " + options.host + " needs --cert and --key");
    auto http = std::make_unique<httplib::Server>();
    http->new_task_queue = [] { return new httplib::ThreadPool(kLocalThreads); };
    http->set_keep_alive_max_count(1);
    return http;
  }
  auto https = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
  if (!https->is_valid())
    throw std::runtime_error("cannot use the certificate " + options.certFile + " with that key");
  https->new_task_queue = [] { return new httplib::ThreadPool(kPublicThreads); };
  return https;
}

Request Translate(const httplib::Request& in, std::string body) {
  Request request{
      .method = in.method == "HEAD" ? "GET" : in.method, .path = in.path, .body = std::move(body)};
  request.params.insert(in.params.begin(), in.params.end());
  for (const auto& [name, value] : in.headers) {
    std::string lowerName = name;
    std::ranges::transform(name, lowerName.begin(), [](unsigned char c) { return std::tolower(c); });
    request.headers[lowerName] = value;
  }
  if (in.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    for (auto& [name, value] : DecodeForm(request.body)) request.params[name] = std::move(value);
  }
  return request;
}

void Send(const Response& response, httplib::Response& out) {
  out.status = response.status;
  for (const auto& [name, value] : response.headers) out.set_header(name, value);
  out.set_content(response.body, response.contentType);
}

// Runs before any body is read, and before the library's regular expressions see the path.
httplib::Server::HandlerResponse Screen(const httplib::Request& in, httplib::Response& out) {
  // Files are always sent whole; the library trusts a client's ranges too far.
  const_cast<httplib::Request&>(in).ranges.clear();
  if (in.method != "GET" && in.method != "HEAD" && in.method != "POST") {
    Send(Response::Error(405, "Method not allowed"), out);
  } else if (in.path.size() > kMaxPathLength) {
    Send(Response::Error(414, "The path is too long"), out);
  } else if (in.is_multipart_form_data()) {
    Send(Response::Error(415, "Multipart bodies are not accepted"), out);
  } else {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

Listener::Listener(const ListenOptions& options, Router router)
    : m_router(std::move(router)), m_http(MakeServer(options)) {
  Connect();
  const int port = Bind(options);
  const bool isIpv6 = options.host.find(':') != std::string::npos;
  m_origin = fmt::format("{}://{}:{}", options.certFile.empty() ? "http" : "https",
                         isIpv6 ? "[" + options.host + "]" : options.host, port);

  m_thread = std::thread([this] { m_http->listen_after_bind(); });
  // Stopping a server that has not begun to run would be lost.
  while (!m_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
  m_http->stop();
  m_thread.join();
}

void Listener::Connect() {
  m_http->set_tcp_nodelay(true);
  m_http->set_pre_routing_handler(&Screen);
  m_http->Get(".*", [this](const httplib::Request& in, httplib::Response& out) {
    Send(m_router.Answer(Translate(in, {})), out);
  });
  // Reading the body here makes the limit hold for chunked and compressed bodies too.
  m_http->Post(
      ".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        std::string body;
        const bool isWhole = read([&body](const char* data, size_t size) {
          return body.append(data, size).size() <= kMaxBodySize;
        });
        if (body.size() > kMaxBodySize) return Send(Response::Error(413, "The body is too large"), out);
        if (!isWhole) return Send(Response::Error(400, "The body is damaged"), out);
        Send(m_router.Answer(Translate(in, std::move(body))), out);
      });
}

int Listener::Bind(const ListenOptions& options) {
  // The library's own options would let a second server share the port unnoticed.
  const auto socket = std::make_shared<int>(-1);
  m_http->set_socket_options([socket](int descriptor) {
    const int yes = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    *socket = descriptor;
  });

  int port = options.port;
  if (port == 0) {
    port = m_http->bind_to_any_port(options.host);
  } else if (!m_http->bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
  // Its backlog of 5 would make a burst of downloads wait a second for their connections.
  ::listen(*socket, SOMAXCONN);
  return port;
}

}  // namespace hueloom::server
