#pragma once

#include <string>

#include "server/listener.h"
#include "server/store_error.h"

namespace hueloom::server {

struct ServerOptions {
  std::string catalogueDir;  // As baked; only read.
  std::string dataDir;       // The server's own; made if missing.
  ListenOptions listen;
};

// Every route of the game's servers. It reads the "server" and "keys" sections of the settings. Throws
// std::runtime_error with one line for the operator; StoreError when a store in `dataDir` is the cause.
Router MakeRoutes(const ServerOptions& options);

// All of the game's servers in one, running for as long as it lives.
class Server : public Listener {
 public:
  explicit Server(const ServerOptions& options) : Listener(options.listen, MakeRoutes(options)) {}
};

}  // namespace hueloom::server
