/*
 * Parses the command line into server options, loads the settings, then runs the server until
 * SIGINT or SIGTERM arrives. Run holds that sequence and turns a failure at any step into one line
 * on stderr and an exit code. The settings must be loaded before the server is constructed,
 * because building its routes reads them.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/codec/number_text.h"
#include "engine/core/install.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "server/server.h"

namespace hueloom::server {
namespace {

// Keeps a mistyped command line apart from a server that failed to start, which exits with
// EXIT_FAILURE.
constexpr int kUsageError = 2;

// "127.0.0.1:8080" or "[::1]:8080"
void ParseAddress(const std::string& text, ListenOptions& listen) {
  // Searched from the right because an IPv6 host has colons of its own: "[::1]:8080" splits into
  // "[::1]" and "8080".
  const size_t colon = text.rfind(':');
  // A colon in first place, as in ":8080", leaves no host and is refused.
  const bool hasHost = colon != std::string::npos && colon > 0;
  const std::optional<uint16_t> port = hasHost ? ParseNumber<uint16_t>(text.substr(colon + 1)) : std::nullopt;
  if (!port) throw CLI::ValidationError("--listen", "expected HOST:PORT, such as 127.0.0.1:8080");
  listen.host = text.substr(0, colon);
  // The brackets only set an IPv6 host apart from its port, so "[::1]" is kept as "::1".
  std::erase_if(listen.host, [](char c) { return c == '[' || c == ']'; });
  listen.port = *port;
}

// The shipped defaults are optional: a server may be deployed without the game's assets.
void LoadSettings(const std::string& overrides) {
  // The overrides come second so that they are laid over the shipped file. A file that does not
  // exist is skipped, but one that exists and fails to load stops the start.
  for (const std::string& file : {(Install::assetsDir() / "settings.json").string(), overrides}) {
    std::string error;
    if (FileExists(file) && !Settings::Load(file, &error))
      throw std::runtime_error("cannot use the settings: " + error);
  }
}

void ServeUntilSignalled(const ServerOptions& options) {
  // Blocked before the server's threads start, so that they inherit the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // While blocked, a signal stays pending for sigwait below instead of ending the process at once.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const Server server(options);
  std::printf("Listening on %s\n", server.origin().c_str());
  // Output to a pipe or file is buffered, so without the flush a script waiting for the address
  // would see nothing while the server runs.
  std::fflush(stdout);
  int received = 0;
  // Returning from here destroys the server, which finishes the requests in hand before the
  // process exits.
  sigwait(&signals, &received);
}

int Run(int argc, char** argv) {
  ServerOptions options{.catalogueDir = Install::catalogueDir(), .listen = {.port = 8080}};
  std::string settingsFile;

  CLI::App app("The servers of Hueloom, in one.");
  app.set_version_flag("--version", "Hueloom server " + std::string(Install::version()));
  app.add_option("--catalogue", options.catalogueDir, "The baked folder to serve (default: the game's own)")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  app.add_option("--data-dir", options.dataDir, "Where the server keeps its data (required)")
      ->required()
      ->option_text("DIR");
  app.add_option_function<std::string>(
         "--listen", [&options](const std::string& text) { ParseAddress(text, options.listen); },
         "Default: 127.0.0.1:8080. Port 0 takes a free one. Any host but loopback needs --cert")
      ->option_text("HOST:PORT");
  CLI::Option* const cert =
      app.add_option("--cert", options.listen.certFile, "Certificate chain (PEM), for HTTPS");
  CLI::Option* const key = app.add_option("--key", options.listen.keyFile, "Its private key (PEM)");
  // Each option needs the other, so a certificate without its key, or the reverse, is a usage
  // error.
  cert->check(CLI::ExistingFile)->needs(key)->option_text("FILE");
  key->check(CLI::ExistingFile)->needs(cert)->option_text("FILE");
  app.add_option("--settings", settingsFile, "JSON laid over the shipped settings")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");

  try {
    app.parse(argc, argv);
    LoadSettings(settingsFile);
    ServeUntilSignalled(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // Thrown for --help and --version; exit prints the text and gives 0. Success derives from
    // ParseError, so this handler must stand first.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "hueloom-server: %s (see --help)\n", error.what());
    return kUsageError;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hueloom-server: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace hueloom::server

int main(int argc, char** argv) {
  try {
    return hueloom::server::Run(argc, argv);
  } catch (const std::exception& error) {  // Setting up the options, before Run's own handlers.
    std::fprintf(stderr, "hueloom-server: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
