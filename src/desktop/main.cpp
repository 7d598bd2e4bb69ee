/*
 * Plays one game from the command line to its end, and reports a failure on standard error with
 * exit code 1.
 */
#include <cstdio>
#include <exception>

#include "desktop/launch.h"
#include "engine/render/driver_needs.h"

int main(int argc, char** argv) {
  using namespace hueloom;
  DriverNeeds::LimitRasteriserThreads();

  const std::variant<Options, int> parsed = ParseOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

  try {
    // The temporary `Launch` ends with this statement, so the game has quit before 0 is returned.
    Launch(std::get<Options>(parsed), Launch::Mode::Player).engine().Run();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hueloom: %s\n", error.what());
    return 1;
  }
}
