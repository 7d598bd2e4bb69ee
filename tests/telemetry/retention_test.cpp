/*
 * Plays several launches against a local stub server and checks which retention answer is stored
 * and when the question is asked again. A round raises the data-ready event, gives the request
 * time to finish and reads the stored word. The parser is also tested on its own.
 */
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "engine/http/web_request.h"
#include "engine/storage/settings.h"
#include "support/stub_server.h"
#include "telemetry/retention/machine_learn_center.h"
#include "telemetry/telemetry_fixture.h"

namespace hueloom {
namespace {

TEST(Retention, AsksAtEveryLaunchUntilTheAnswerIsFinal) {
  test::TelemetryRun run;
  std::atomic<size_t> asked = 0;
  const test::StubServer server([&](const test::StubRequest&) {
    constexpr std::array kBodies = {"", R"({"retention":"waiting"})", "{\"retention\": \"yes\"}\n"};
    test::StubReply reply;
    // Reads the counter before the next line raises it, so the first request gets a 500 and later
    // ones a 200. A fourth request would run past the end of kBodies.
    reply.status = asked == 0 ? 500 : 200;
    reply.body = kBodies.at(asked++);
    return reply;
  });
  Settings::SetString("hosts.retention", server.origin());
  run.native.Answer("GetUserId", "a/b");
  GlobalData::SetRegisterDateTime({2030, 5, 1});
  MachineLearnCenter::Instance();

  // The fourth round finds yes already stored and sends nothing, hence three requests for four
  // launches.
  for (const char* stored : {"error", "waiting", "yes", "yes"}) {
    GameResponse::Common::onDataInitFinish.Raise({});
    test::RunSeconds(1);
    EXPECT_EQ(GamePrefs::GetString("ML_RETENTION"), stored);
  }
  ASSERT_EQ(server.requests().size(), 3u);
  // The slash in the user id is escaped in the path but stays as it is in the analytics event.
  EXPECT_EQ(server.requests()[0].target,
            "/v1/predit/projects/hueloom/users/a%2Fb/retention?regist_date=20300501");
  EXPECT_THAT(run.native.Analytics("u_ret"), testing::ElementsAre(R"(u_retention_new {"e_object":"a/b"})"));
}

TEST(Retention, WithoutAHostThePathIsNotTakenForOne) {
  EXPECT_FALSE(WebRequest::IsAllowed(OriginOfHost("") + "/v1/predit/projects"));
}

TEST(Retention, AnythingButOneKnownWordIsUnknown) {
  // A word counts only in lower case and as the value of an object's single key. The word error is
  // stored after a failed request but is not accepted from a reply.
  for (const char* reply : {"", "yes", R"({"a":1,"b":"yes"})", R"({"a":"error"})", R"({"a":"Yes"})"}) {
    EXPECT_EQ(MachineLearnCenter::_parseResult(reply), MachineLearnCenter::MLReturnState::unKnown) << reply;
  }
}

}  // namespace
}  // namespace hueloom
