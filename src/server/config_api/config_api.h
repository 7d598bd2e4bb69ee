#pragma once

#include "server/router.h"

namespace hueloom::server {

// The five methods under "/qvx01/v1/", from the catalogue as it is now. The day of the first call is kept in
// `dataDir`, and the pictures' dates count from it. Throws std::runtime_error when either folder is unusable.
//
// Settings: "server.encipherReplies"; "server.country", sent as the players' country; and
// "server.remoteConfig", whose members are added to the answer of "config".
void AddConfigApiRoutes(Router& router, const std::string& catalogueDir, const std::string& dataDir);

}  // namespace hueloom::server
