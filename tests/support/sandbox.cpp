/*
 * Gives a test process its own temporary folder and runs code in forked children. TempDir() makes
 * the folder on first use, and changes the environment along with it. InFreshProcess() makes sure
 * that has happened before it forks, so both processes see one path.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/install.h"

namespace hueloom::test {
namespace {

std::filesystem::path MakeTempDir() {
  std::string name = std::filesystem::temp_directory_path() / "hueloom-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");

  // Compiled shaders are worth sharing between tests.
  setenv("MESA_SHADER_CACHE_DIR", (Install::binDir().parent_path() / "shader-cache").c_str(), 0);
  setenv("HOME", name.c_str(), 1);
  // With these unset, XDG lookups fall back to defaults under HOME.
  for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR"}) {
    unsetenv(variable);
  }
  return name;
}

int FailureCount() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int count = 0;
  for (int i = 0; i < result.total_part_count(); ++i) count += result.GetTestPartResult(i).failed();
  return count;
}

}  // namespace

const std::filesystem::path& TempDir() {
  static const std::filesystem::path folder = MakeTempDir();
  return folder;
}

void RemoveTempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(TempDir(), ignored);
}

std::filesystem::path SourceDir() {
  return Install::binDir().parent_path().parent_path().parent_path();
}

int InFreshProcess(const std::function<void()>& body, bool expectSuccess) {
  TempDir();
  // Text still buffered at the fork would otherwise be printed by both processes.
  std::fflush(nullptr);
  // The child inherits failures recorded so far, so only new ones count: 2 before and 3 after
  // exits with 1, 2 and 2 with 0.
  const int inherited = FailureCount();
  const pid_t child = fork();
  if (child == 0) {
    try {
      body();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    // Keeps the child from returning into the test runner.
    _exit(FailureCount() > inherited ? 1 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  if (expectSuccess) {
    EXPECT_EQ(status, 0) << "The child process failed";
  }
  return status;
}

}  // namespace hueloom::test
