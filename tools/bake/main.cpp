/*
 * Reads the command line of the bake tool and runs the one subcommand it names. Every option is
 * bound to a field of a single Options object, and the chosen subcommand's callback works from
 * that object once its arguments have been checked. Mistakes in the arguments end in CLI11's own
 * message and exit code. A std::exception thrown by the work itself reaches main, which prints it
 * and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/content/bake_all.h"
#include "bake/content/contact_sheet.h"
#include "bake/content/icons.h"
#include "bake/puzzle/bake_puzzle.h"

namespace hueloom::bake {
namespace {

// One object serves all subcommands, so the meaning of a field depends on which one runs: `in` is
// a folder or a single file, and `id` names a puzzle's files or an icon.
struct Options {
  std::string in;
  std::string out;
  std::string id;
  int pieces = 0;
  std::string cache;
  std::string code;
  bool withCuts = false;
  std::vector<int> sizes;

  // The environment wins, so that several checkouts can share one cache whatever their builds ask for.
  Cache OpenCache() const {
    const char* shared = std::getenv("HUELOOM_BAKE_CACHE");
    // A variable that is set but empty counts as unset, so --cache applies.
    return {shared && *shared ? shared : cache, code};
  }
};

CLI::App* AddContentCommand(CLI::App& app, const char* name, const char* description, Options& options) {
  CLI::App* command = app.add_subcommand(name, description);
  command->add_option("content", options.in, "The folder of sources")
      ->required()
      ->check(CLI::ExistingDirectory);
  command->add_option("out", options.out, "Where the result goes")->required();
  command->add_option("--code", options.code, "The bake's own sources: a change in them outdates the cache");
  command->add_option("--cache", options.cache, "A folder for slow results; HUELOOM_BAKE_CACHE overrides it");
  return command;
}

void RunPuzzle(const Options& options) {
  const BakedPuzzle puzzle = BakePuzzle(ToText(ReadSource(options.in)), options.id, options.pieces);
  WriteFiles(puzzle.files, options.out);
  fmt::print("{}: {} pieces from {} drawn regions\n", options.id, puzzle.pieces, puzzle.drawnRegions);
}

void RunSheet(const Options& options) {
  const Bitmap sheet = DrawContactSheet(BakePictures(options.in, options.OpenCache()), options.withCuts);
  // The suffix of the output name picks the format, case included: "sheet.png" becomes a PNG, any
  // other ending a JPEG.
  WriteFiles({{options.out, options.out.ends_with(".png") ? EncodePng(sheet) : EncodeJpeg(sheet)}}, ".");
}

int Run(int argc, char** argv) {
  // Must outlive the app, whose options and callbacks refer to it.
  Options options;
  CLI::App app("Turns Hueloom's content sources into what the game and its server read.");
  app.require_subcommand(1);

  CLI::App* puzzle = app.add_subcommand("puzzle", "Cut one picture into a puzzle and its thumbnails");
  puzzle->add_option("picture", options.in, "A square SVG")->required();
  puzzle->add_option("--id", options.id, "Names the files")->required();
  puzzle->add_option("--pieces", options.pieces, "How many pieces to aim at")->required();
  puzzle->add_option("--out", options.out, "The folder for the files")->required();
  puzzle->callback([&] { RunPuzzle(options); });

  CLI::App* all = AddContentCommand(app, "all", "Bake the game's assets and the server's catalogue", options);
  // The cache is opened inside the callback because --cache and --code have no values before
  // parsing.
  all->callback([&] { BakeAll(options.in, options.out, options.OpenCache()); });

  CLI::App* sheet = AddContentCommand(app, "sheet", "Draw all pictures on one JPEG or PNG", options);
  sheet->add_flag("--cuts", options.withCuts, "Show each picture's line drawing beside it");
  sheet->callback([&] { RunSheet(options); });

  CLI::App* icons = app.add_subcommand("icons", "Draw the desktop icon at the sizes of an icon theme");
  icons->add_option("drawing", options.in, "A square SVG")->required()->check(CLI::ExistingFile);
  icons->add_option("out", options.out, "The theme's folder, such as share/icons/hicolor")->required();
  icons->add_option("--name", options.id, "What the desktop entry calls the icon")->required();
  icons->add_option("--sizes", options.sizes, "In pixels")->required()->delimiter(',');
  icons->callback([&] { WriteFiles(BakeIcons(options.in, options.id, options.sizes), options.out); });

  // The callbacks run inside this macro. It returns from Run on a CLI::ParseError, which is also
  // how --help ends; a BakeError passes through to main.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace hueloom::bake

int main(int argc, char** argv) try {
  return hueloom::bake::Run(argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "hueloom-bake: {}\n", error.what());
  return 1;
}
