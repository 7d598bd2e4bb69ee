#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/application/application.h"
#include "engine/core/math.h"

namespace hueloom {

// The command line. An empty text means "the default".
struct Options {
  std::string dataDir;
  std::string settingsFile;
  std::string server;
  std::string catalogue;
  bool offline = false;
  RuntimePlatform platform = RuntimePlatform::Android;
  std::optional<Vec2i> size;
  std::string language;
  bool debug = false;
  bool verbose = false;
};

// The options, or the exit code once help, the version or one line about a bad option has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace hueloom
