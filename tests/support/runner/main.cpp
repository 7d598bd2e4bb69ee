// The game is made of process-wide singletons, so every test runs in a process of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/driver_needs.h"
#include "support/sandbox.h"

namespace {

// Starts this same executable with a filter naming one test. The child then selects a single test,
// so its Isolation listener returns early and the test runs there. A non-zero exit, a signal or a
// failed spawn, which leaves status at -1, all count as failure.
bool RunAlone(const std::string& test) {
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + test;
  std::string brief = "--gtest_brief=1";
  char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = -1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) {
    waitpid(child, &status, 0);
  }
  return status == 0;
}

std::vector<std::string> SelectedTests(const testing::UnitTest& all) {
  std::vector<std::string> names;
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      // GoogleTest has applied the filter by the time the listener asks, so this follows the
      // command line.
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

// With several tests selected, the parent only launches children and reports. With one or none, it
// leaves the run to GoogleTest.
class Isolation : public testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const testing::UnitTest& all) override {
    const std::vector<std::string> tests = SelectedTests(all);
    if (tests.size() <= 1) return;

    std::vector<std::string> failed;
    for (const std::string& test : tests) {
      if (!RunAlone(test)) failed.push_back(test);
    }
    for (const std::string& test : failed) std::printf("FAILED: %s\n", test.c_str());
    std::printf("%zu of %zu tests passed\n", tests.size() - failed.size(), tests.size());
    std::fflush(nullptr);
    // Ends the parent before GoogleTest would run the same tests here. _exit does not flush stdio,
    // hence the fflush before it.
    _exit(failed.empty() ? 0 : 1);
  }

  void OnTestStart(const testing::TestInfo&) override { hueloom::test::TempDir(); }
  void OnTestEnd(const testing::TestInfo&) override { hueloom::test::RemoveTempDir(); }
};

}  // namespace

int main(int argc, char** argv) {
  // Each test runs in a child, which inherits it.
  hueloom::DriverNeeds::LimitRasteriserThreads();
  testing::InitGoogleMock(&argc, argv);
  // The listener list takes ownership.
  testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
  return RUN_ALL_TESTS();
}
