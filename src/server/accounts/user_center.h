#pragma once

#include "server/router.h"

namespace hueloom::server {

// The account service below "/userCenter": sign-in, fetch and sync, kept in "accounts.db" in `dataDir`.
// Every reply is HTTP 200 with a "code": 200, 400 for a malformed body, 401 for a sign-in that does not hold.
void AddUserCenterRoutes(Router& router, const std::string& dataDir);

}  // namespace hueloom::server
