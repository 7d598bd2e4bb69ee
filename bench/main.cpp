// The game is made of process-wide singletons, so every benchmark runs in a process of its own.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "engine/render/driver_needs.h"
#include "support/sandbox.h"

namespace {

// The names that the command line selects, one a line.
std::string SelectedBenchmarks(int argc, char** argv) {
  std::string list = "--benchmark_list_tests=true";
  // Initialize takes the flags it knows out of the array it is given, so it gets a copy and main's
  // argv stays whole.
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(list.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  std::ostringstream names;
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&names);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return names.str();
}

bool RunAlone(const std::string& name, char* program) {
  const pid_t child = fork();
  if (child == 0) {
    // The child inherits the flags parsed in the parent, listing among them, so listing has to be
    // switched off again before anything runs.
    std::string run = "--benchmark_list_tests=false";
    char* arguments[] = {program, run.data()};
    int count = 2;
    benchmark::Initialize(&count, arguments);
    hueloom::test::TempDir();
    // Anchored at both ends, so that a longer name containing this one does not run too.
    benchmark::RunSpecifiedBenchmarks("^" + name + "$");
    hueloom::test::RemoveTempDir();
    // Without this the child would return into main's loop and run the remaining names itself.
    std::exit(0);
  }
  // Stays -1, and so counts as failed, when fork fails.
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  hueloom::DriverNeeds::LimitRasteriserThreads();
  std::istringstream names(SelectedBenchmarks(argc, argv));
  bool passed = true;
  // RunAlone stands before passed, so one failure does not skip the benchmarks after it.
  for (std::string name; std::getline(names, name);) passed = RunAlone(name, argv[0]) && passed;
  return passed ? 0 : 1;
}
