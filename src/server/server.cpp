#include "server/server.h"

#include "server/accounts/user_center.h"
#include "server/config_api/config_api.h"
#include "server/retention.h"
#include "server/static_content.h"

namespace hueloom::server {

Router MakeRoutes(const ServerOptions& options) {
  Router router;
  AddConfigApiRoutes(router, options.catalogueDir, options.dataDir);
  AddUserCenterRoutes(router, options.dataDir);
  AddRetentionRoute(router);
  // Last, because it answers every GET that is left.
  AddStaticContentRoute(router, options.catalogueDir);
  return router;
}

}  // namespace hueloom::server
