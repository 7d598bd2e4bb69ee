/*
 * Tests how logged errors and caught exceptions become act_error events: how repeats are counted
 * together, when a batch goes out, and how a message is split into kind, reason and stack. The
 * timed tests create the ExceptionHunter before anything is logged, run frames for a set time and
 * then take the events sent so far.
 */
#include <thread>

#include "engine/codec/digest.h"
#include "engine/core/frames.h"
#include "engine/core/routine.h"
#include "telemetry/errors/exception_hunter.h"
#include "telemetry/telemetry_fixture.h"

namespace hueloom {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST(ErrorReporter, ErrorsOfSeveralThreadsAreGroupedByBatch) {
  test::TelemetryRun run(RuntimePlatform::Ios);
  run.native.Answer("extern_getAppVersion", "7.5.0.12");
  ExceptionHunter::Instance();
  {
    // The threads join at the end of this block, so all 4 x 3 = 12 errors are logged before the
    // first frame runs.
    std::vector<std::jthread> threads;
    threads.reserve(4);
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([] {
        for (int line = 0; line < 3; ++line) Log::Error("disk");
        // Were warnings counted, this would add to the 12 or make an event of its own.
        Log::Warning("ignored");
      });
    }
  }
  for (const char* what : {"one", "two"}) Guarded("job", [what] { throw std::runtime_error(what); });
  test::RunSeconds(5.6);
  // Comes too late for the first batch, which stays at 12, and turns up below as a separate event
  // with a count of 1.
  Log::Error("disk");
  test::RunSeconds(0.4);
  EXPECT_THAT(
      run.Take(),
      ElementsAre(R"(act_error "e_object":")" + Md5Hex(AsBytes("abstract stack: disk")) +
                  R"(","e_action":"HueloomError","e_source":"disk","e_scenes":"abstract stack: disk",)"
                  R"("e_type":"Ios","e_status":"7.5.0.12","e_number":750,"e_count":12)"));

  test::RunSeconds(8);
  const auto once = [](const std::string& reason) {
    return AllOf(HasSubstr(R"("e_source":")" + reason), EndsWith(R"("e_count":1)"));
  };
  // The two exceptions have different reasons, so they are not merged, and they go out before the
  // later disk error.
  EXPECT_THAT(run.Take(), ElementsAre(once("one"), once("two"), once("disk")));
}

// With no batch waiting, its time wakes no loop; an error that another thread logs meanwhile wakes it, and is
// sent when the batch is due.
TEST(ErrorReporter, AnErrorWakesALoopThatRestsWithNoBatch) {
  test::TelemetryRun run(RuntimePlatform::Ios);
  ExceptionHunter::Instance();
  test::RunFrames(1);
  // Uses up what is already due, so that the 0.0 below can be put down to the error.
  Frames::TakeDue();
  const std::optional<double> empty = RoutineScheduler::SecondsUntilDue();
  // `*empty` is evaluated just when the check fails, and then it holds a value.
  EXPECT_TRUE(!empty || *empty > 5.49) << *empty;
  std::jthread([] { Log::Error("disk"); }).join();
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "woken";
  // 99 stands in for "nothing scheduled" and fails the check.
  EXPECT_LE(RoutineScheduler::SecondsUntilDue().value_or(99), 5.5);
  test::RunSeconds(5.6);
  EXPECT_EQ(run.Take().size(), 1u);
}

TEST(ErrorReporter, ReadsTheKindFromMessagesThatSpellItOut) {
  // Each expected value is kind, reason and stack. A plain prefix becomes the kind at Exception
  // level if it ends in "Exception" and has no space; otherwise a default named after the level is
  // used. After "Unhandled Exception:" the kind loses its namespace, A.B.Oops becoming Oops, and
  // the frames in the message are added below the given stack "S".
  const std::tuple<LogLevel, const char*, ExceptionInfo> cases[] = {
      {LogLevel::Exception, "io::IOException: no\nroom ", {"io::IOException", "no\nroom", "S"}},
      {LogLevel::Exception, "range: 5", {"HueloomException", "range: 5", "S"}},
      {LogLevel::Exception, "An Exception: 5", {"HueloomException", "An Exception: 5", "S"}},
      {LogLevel::Error, "IOException: no", {"HueloomError", "IOException: no", "S"}},
      {LogLevel::Error,
       "Unhandled Exception: A.B.Oops: why at f [0x00000] at g in <filename unknown>:0",
       {"Oops", "why", "S\nf \ng"}},
      {LogLevel::Error,
       "Unhandled Exception: LuaScriptException: a.lua stack traceback: x [C]",
       {"LuaScriptException", "a.lua ", "S\nx \n[C]"}},
  };
  for (const auto& [level, message, expected] : cases) {
    EXPECT_EQ(ExceptionInfo::FromLogEntry(level, message, "S"), expected) << message;
  }
}

TEST(ErrorReporter, VersionNumbers) {
  // Three parts weigh 100, 10 and 1, and an empty one counts as 0: "7..1" gives 700 + 0 + 1. Fewer
  // than three parts give -1, a part that is no number gives 0.
  for (const auto& [text, number] : {std::pair("7..1", 701), {"1.2", -1}, {"", -1}, {"1.x.3", 0}}) {
    EXPECT_EQ(ExceptionAgent::TransVersionToInt(text), number) << text;
  }
}

}  // namespace
}  // namespace hueloom
