#pragma once

#include <boost/json/object.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "desktop/launch.h"
#include "engine/codec/json_value.h"
#include "support/engine_test.h"
#include "support/gestures.h"

namespace hueloom::test {

using Reply = boost::json::object;

// The whole game, off screen, on a stepped 60 Hz clock. One in a process.
//   Driver game;
//   game.Run("until Panel_GameMain");
//   game.Run("tap Panel_GameMain/settings_btn");
// The functions of gestures.h and engine_test.h act on it too.
class Driver {
 public:
  // Without a data folder in the options, the game uses TempDir()/"data".
  explicit Driver(Options options = {}, bool drawEveryFrame = false);

  // One command line. Throws std::runtime_error, saying why, when it fails.
  Reply Run(const std::string& line);

  // The window's close button: the game saves and ends. Destroying the driver does the same.
  void Close() { m_launch.reset(); }
  bool isClosed() const { return !m_launch; }

 private:
  std::optional<Launch> m_launch;
};

// The words after a command's name. The readers throw when the next one is missing or malformed.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : m_words(line) {}

  bool empty();
  bool nextIsNumber();
  std::string Word();
  std::string Rest();
  double Number();
  Vec2 Point();

 private:
  std::istringstream m_words;
};

// Define one at namespace scope to teach the driver a command. It fails by throwing std::runtime_error.
struct DriverCommand {
  DriverCommand(const char* name, void (*run)(Arguments& arguments, Reply& reply));
};

}  // namespace hueloom::test
