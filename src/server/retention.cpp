/*
 * Answers whether a player counts as retained, purely from the registration date in the request
 * and today's date.
 */
#include "server/retention.h"

#include <fmt/format.h>

#include "server/config_api/day.h"

namespace hueloom::server {
namespace {

constexpr std::chrono::days kWindow{7};

Response Predict(const Request& request) {
  // The route's wildcard lets any ending through, so the ending is checked here.
  if (!request.path.ends_with("/retention")) return Response::Error(404, "no such prediction");
  const std::optional<Day> registered = ParseDay(request.Param("regist_date"));
  if (!registered) return Response::Error(400, "regist_date must be yyyyMMdd");

  // Registered on the 1st: asking that day gives age 0, "waiting"; the 2nd to the 8th give 1 to 7,
  // "yes"; the 9th gives 8, "due". A date in the future is negative and also "waiting".
  const std::chrono::days age = Today() - *registered;
  const char* answer = age.count() < 1 ? "waiting" : age <= kWindow ? "yes" : "due";
  return Response::Json(fmt::format(R"({{"retention":"{}"}})", answer));
}

}  // namespace

void AddRetentionRoute(Router& router) {
  router.Get("/v1/predit/projects/hueloom/users/*", Predict);
}

}  // namespace hueloom::server
