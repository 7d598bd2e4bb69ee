#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/router.h"

namespace httplib {
class Server;
}

namespace hueloom::server {

struct ListenOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0 takes any free one.
  // PEM files, for HTTPS. Any host but this machine's loopback needs them.
  std::string certFile;
  std::string keyFile;
};

// Answers HTTP requests from a router, on threads of its own, for as long as it lives.
class Listener {
 public:
  // Accepts connections once it returns. Throws std::runtime_error with one line for the operator.
  Listener(const ListenOptions& options, Router router);
  // Finishes the requests in hand.
  ~Listener();

  // "http://127.0.0.1:port"
  const std::string& origin() const { return m_origin; }

 private:
  void Connect();
  int Bind(const ListenOptions& options);

  Router m_router;
  std::unique_ptr<httplib::Server> m_http;
  std::thread m_thread;
  std::string m_origin;
};

}  // namespace hueloom::server
