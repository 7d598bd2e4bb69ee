#include "desktop/game_servers.h"

#include "engine/application/application.h"
#include "engine/codec/json.h"
#include "engine/codec/url.h"
#include "engine/core/install.h"
#include "engine/core/log.h"
#include "engine/http/web_request.h"
#include "engine/storage/settings.h"
#include "server/server.h"

namespace hueloom {
namespace {

// With `replace` false, a host that the settings already name stays.
void SetHosts(const std::string& origin, bool replace) {
  for (const char* key : {"hosts.configApi", "hosts.account", "hosts.retention"}) {
    if (replace || Settings::GetString(key).empty()) Settings::SetString(key, origin);
  }
  if (replace || Settings::GetStrings("hosts.content").empty()) {
    Settings::Set("hosts.content", ToJsonValue(std::vector{origin, origin}));
  }
}

}  // namespace

GameServers::GameServers(const Options& options) {
  if (!options.server.empty()) {
    const std::string origin = OriginOfHost(options.server);
    if (!WebRequest::IsAllowed(origin)) {
      throw std::runtime_error("--server needs an https address, or an http one on this machine");
    }
    SetHosts(origin, true);
  } else if (!options.offline && Settings::GetString("hosts.configApi").empty()) {
    try {
      m_builtIn = std::make_unique<server::Server>(server::ServerOptions{
          .catalogueDir = options.catalogue.empty() ? Install::catalogueDir().string() : options.catalogue,
          .dataDir = Application::dataDir() / "server",
      });
    } catch (const server::StoreError& error) {
      // Its stores sit in the data folder beside the player's; one that cannot be opened must not keep
      // the player from their puzzles, so the game plays as it does with no network.
      Log::Error("GameServers: the built-in server cannot start: {}", error.what());
      Application::SetReachability(Reachability::NotReachable);
      return;
    }
    SetHosts(m_builtIn->origin(), false);
  }
}

GameServers::~GameServers() = default;

}  // namespace hueloom
