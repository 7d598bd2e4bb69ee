/*
 * Turns the command line into `Options`, or into an exit code when there is no game to start.
 * CLI11 writes the values straight into local variables while it parses, and reports help, version
 * and bad input by throwing. `ParseOptions` catches all of these, so its caller only has to look
 * at which of the two it got.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>

#include "engine/codec/enum_name.h"
#include "engine/core/install.h"
#include "net/language/system_language.h"

namespace hueloom {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

Vec2i ParseSize(const std::string& text) {
  Vec2i size{0};
  char trailing = 0;
  // Exactly two conversions means nothing follows the height: 648x1152 gives 2, 648x1152px gives 3
  // and 648 gives 1. Five characters at most for each number keep it within an int.
  const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &trailing) == 2;
  if (!wellFormed || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    // Thrown from inside the parse, so it ends up as a usage error like any other.
    throw CLI::ValidationError("--size", "expected WxH, each from 120 to 8192, such as 648x1152");
  }
  return size;
}

// Any language that a phone can be set to will do; those without texts of their own fall back.
std::string ComplainAboutLanguage(const std::string& name) {
  // To CLI11 an empty answer means that the value is accepted; any other text is the complaint.
  return EnumFromName<SystemLanguage>(name) ? "" : "expected a name such as English or ChineseSimplified";
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
  const std::map<std::string, RuntimePlatform> platforms = {{"android", RuntimePlatform::Android},
                                                            {"ios", RuntimePlatform::Ios},
                                                            {"none", RuntimePlatform::Desktop}};
  Options options;
  std::string platform = "android";

  CLI::App app("Hueloom, a polygon jigsaw game.");
  app.set_version_flag("--version", "Hueloom " + std::string(Install::version()));
  app.add_option("--data-dir", options.dataDir, "Where progress is kept (default: the XDG data folder)")
      ->option_text("DIR");
  app.add_option("--settings", options.settingsFile, "JSON laid over the shipped settings")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  CLI::Option* const server =
      app.add_option("--server", options.server, "Use this server, not the built-in one")->option_text("URL");
  app.add_option("--catalogue", options.catalogue, "What the built-in server serves")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  // Giving both `--offline` and `--server` is a usage error.
  app.add_flag("--offline", options.offline, "Play without any network")->excludes(server);
  app.add_option("--platform", platform, "The phone that the desktop plays (default: android)")
      ->check(CLI::IsMember(platforms))
      ->option_text("android|ios|none");
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "Window size")
      ->option_text("WxH");
  app.add_option("--language", options.language, "English or ChineseSimplified (default: the system's)")
      ->check(ComplainAboutLanguage)
      ->option_text("NAME");
  app.add_flag("--debug", options.debug, "Enable the developer tools");
  app.add_flag("--verbose", options.verbose, "Log everything, not only errors");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "hueloom: %s (see --help)\n", error.what());
    return kUsageError;
  }
  // The lookup cannot fail, for `platform` is either the default or a key that `IsMember` let
  // through.
  options.platform = platforms.at(platform);
  return options;
}

}  // namespace hueloom
