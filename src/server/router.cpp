/*
 * Finds the first route that fits a request's method and path and runs its handler, or answers
 * with a plain-text error.
 */
#include "server/router.h"

#include <algorithm>

#include "engine/core/log.h"

namespace hueloom::server {

std::string Request::Param(const std::string& name) const {
  const auto found = params.find(name);
  return found != params.end() ? found->second : std::string();
}

bool Router::Route::Matches(const Request& request) const {
  if (request.method != method) return false;
  return path.ends_with('*') ? request.path.starts_with(path.substr(0, path.size() - 1))
                             : request.path == path;
}

Response Router::Answer(const Request& request) const {
  const auto route =
      std::ranges::find_if(m_routes, [&](const Route& candidate) { return candidate.Matches(request); });
  if (route == m_routes.end()) return Response::Error(404, "Not found");

  // Set beforehand because an exception in the handler skips the assignment below, and this is
  // then what goes out.
  Response response = Response::Error(500, "Internal error");
  Guarded(route->path, [&] { response = route->handler(request); });
  return response;
}

}  // namespace hueloom::server
