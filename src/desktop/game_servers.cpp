#include "desktop/game_servers.h"

#include "engine/codec/json.h"
#include "engine/codec/url.h"
#include "engine/core/install.h"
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
    m_builtIn = std::make_unique<server::Server>(server::ServerOptions{
        .catalogueDir = options.catalogue.empty() ? Install::catalogueDir().string() : options.catalogue,
        .dataDir = Application::dataDir() / "server",
    });
    SetHosts(m_builtIn->origin(), false);
  }
}

GameServers::~GameServers() = default;

}  // namespace hueloom
