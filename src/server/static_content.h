#pragma once

#include "server/router.h"

namespace hueloom::server {

// Serves the files below the folder as they are, as any web server or CDN could instead.
void AddStaticContentRoute(Router& router, const std::string& folder);

}  // namespace hueloom::server
