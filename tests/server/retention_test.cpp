/*
 * Puts registration dates of different ages to the retention route and compares its answers.
 */
#include "server/retention.h"

#include <gtest/gtest.h>

#include "server/config_api/day.h"

namespace hueloom::server {
namespace {

TEST(RetentionService, AnswersByTheDaysSinceRegistration) {
  Router router;
  AddRetentionRoute(router);
  Request request;
  request.method = "GET";
  request.path = "/v1/predit/projects/hueloom/users/u/retention";
  // The request still lacks its registration date.
  EXPECT_EQ(router.Answer(request).status, 400);

  // Age -1 is a date in the future. Both ends of the "yes" range, days 1 and 7, are tried.
  for (const auto& [age, answer] :
       {std::pair(-1, "waiting"), {0, "waiting"}, {1, "yes"}, {7, "yes"}, {8, "due"}}) {
    request.params["regist_date"] = DayText(Today() - std::chrono::days(age));
    EXPECT_EQ(router.Answer(request).body, std::string(R"({"retention":")") + answer + "\"}") << age;
  }
}

}  // namespace
}  // namespace hueloom::server
