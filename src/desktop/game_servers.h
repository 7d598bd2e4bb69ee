#pragma once

#include <memory>

#include "desktop/options.h"

namespace hueloom {

namespace server {
class Server;
}

// Points the host settings at the servers of this run: the one that `--server` names, else those that the
// settings name, else one started inside this process, which runs for as long as this object lives. When a
// store in its data folder cannot be opened, that is logged and the game runs unreachable, as with
// `--offline`.
class GameServers {
 public:
  // After the settings and the data folder. Throws std::runtime_error with one line for the player.
  explicit GameServers(const Options& options);
  ~GameServers();

 private:
  std::unique_ptr<server::Server> m_builtIn;
};

}  // namespace hueloom
