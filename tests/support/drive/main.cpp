// hueloom-drive: the game off screen, played by one command a line from standard input.

#include <iostream>

#include "engine/render/driver_needs.h"
#include "support/driver.h"

namespace {

using namespace hueloom;

// `std::endl` flushes, so a program that reads the replies through a pipe gets each one at once.
void Answer(const test::Reply& reply) {
  std::cout << WriteJson(reply) << std::endl;
}

int Drive(const Options& options) {
  try {
    test::Driver driver(options);
    // The `try` surrounds the whole loop, so the first command that fails ends the session with
    // exit code 1. Blank lines get no reply.
    for (std::string line; !driver.isClosed() && std::getline(std::cin, line);) {
      if (!test::Arguments(line).empty()) Answer(driver.Run(line));
    }
    return 0;
  } catch (const std::exception& error) {
    Answer({{"ok", false}, {"error", error.what()}});
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  DriverNeeds::LimitRasteriserThreads();
  const std::variant<Options, int> parsed = ParseOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

  test::TempDir();
  // The driver is destroyed inside `Drive`, so the game has saved and ended before its folder
  // goes.
  const int exitCode = Drive(std::get<Options>(parsed));
  test::RemoveTempDir();
  return exitCode;
}
