// The built programs, run as a shell would run them.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/json/parse.hpp>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/codec/image.h"
#include "engine/core/install.h"
#include "engine/storage/files.h"
#include "support/sandbox.h"

namespace hueloom::test {
namespace {

namespace fs = std::filesystem;
using boost::json::value;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

// What a finished program left behind, with both streams split into lines without their line ends.
struct Outcome {
  int exitCode;
  Lines out;
  Lines err;
};

// A file that cannot be opened gives no lines, and a line break at the end adds no empty one.
Lines ReadLines(const fs::path& file) {
  Lines lines;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// In the test's folder, with no display.
Outcome Execute(const fs::path& program, const std::string& arguments, const std::string& input = "") {
  // The stream is a temporary, closed at the end of this statement, so the input is on disk before
  // the shell reads it.
  std::ofstream(TempDir() / "in") << input;
  // The folder and program are quoted, but the arguments are pasted in bare so that the shell
  // splits them at spaces. After the cd, relative names in the arguments refer to the test's
  // folder, as do in, out and err.
  const std::string command = fmt::format(
      "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER '{}' {} <in >out "
      "2>err",
      TempDir().string(), program.string(), arguments);
  // The call returns a wait status, not the exit code: an exit with 2 arrives as 512 on Linux and
  // has to be unpacked.
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadLines(TempDir() / "out"), ReadLines(TempDir() / "err")};
}

fs::path Game() {
  return Install::binDir() / "hueloom";
}

// The data folder is the same for every call within a test, so a second call continues from what
// the first one saved.
Outcome Drive(const std::string& script) {
  return Execute(Install::binDir() / "hueloom-drive", "--size 270x480 --offline --data-dir data", script);
}

// The answers to a script that must succeed.
std::vector<value> Answers(const std::string& script) {
  const Outcome outcome = Drive(script);
  EXPECT_EQ(outcome.exitCode, 0) << testing::PrintToString(outcome.out);
  std::vector<value> answers;
  for (const std::string& line : outcome.out) {
    // An answer that is not JSON, or has no "ok", throws here and ends the test.
    EXPECT_TRUE(answers.emplace_back(boost::json::parse(line)).at("ok").as_bool()) << line;
  }
  return answers;
}

// Arrays compare in order, so the order of the names matters.
value Windows(const Lines& names) {
  return boost::json::array(names.begin(), names.end());
}

int PlacedCount(const value& board) {
  return static_cast<int>(std::ranges::count_if(
      board.at("pieces").as_array(), [](const value& piece) { return piece.at("placed").as_bool(); }));
}

TEST(GameProgram, WhatStopsItFromStartingIsSaidInOneLine) {
  // An object that never closes. The same file serves below as a data folder that is no folder.
  std::ofstream(TempDir() / "broken.json") << "{";
  // Exit code 2 means that the command line was refused, 1 that it was accepted but the start
  // failed. So an absent settings file gives 2 and a broken one 1. German is a valid language, so
  // that run gets as far as looking for a display.
  const struct {
    const char* arguments;
    int exitCode;
    const char* says;
  } kCases[] = {
      {"--nonsense", 2, "--nonsense"},
      {"--size 648", 2, "WxH"},
      {"--size 9x9", 2, "WxH"},
      {"--platform toaster", 2, "--platform"},
      {"--language Englsh", 2, "--language"},
      {"--settings absent.json", 2, "absent.json"},
      {"--catalogue absent", 2, "absent"},
      {"--offline --server https://example.com", 2, "--offline"},
      {"--server http://example.com", 1, "https"},
      {"--settings broken.json", 1, "broken.json"},
      {"--catalogue .", 1, "catalogue.json"},
      {"--data-dir broken.json", 1, "data folder"},
      {"--language German", 1, "no display"},
  };
  for (const auto& [arguments, exitCode, says] : kCases) {
    SCOPED_TRACE(arguments);
    const Outcome outcome = Execute(Game(), arguments);
    EXPECT_EQ(outcome.exitCode, exitCode);
    // With a single matcher, ElementsAre also demands that there is exactly one line.
    EXPECT_THAT(outcome.err, ElementsAre(HasSubstr(says)));
    EXPECT_EQ(outcome.out, Lines{});
  }
}

TEST(GameProgram, MissingAssetsAreNamed) {
  // The copy looks for its assets relative to its own place, in ../share/hueloom/assets, so this
  // empty folder is used instead of the installed one.
  const fs::path copy = TempDir() / "bin/hueloom";
  const fs::path assets = TempDir() / "share/hueloom/assets";
  fs::create_directories(copy.parent_path());
  fs::create_directories(assets);
  fs::copy_file(Game(), copy);

  // The order is that in which the program misses them: the first run lacks both and must name
  // settings.json. Once that is linked, the second run must name shaders.
  for (const char* missing : {"settings.json", "shaders"}) {
    const Outcome outcome = Execute(copy, "--offline");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err, ElementsAre(HasSubstr((assets / missing).string())));
    fs::create_symlink(Install::assetsDir() / missing, assets / missing);
  }
}

// Execute takes the display away, so a zero exit shows that none was needed.
TEST(GameProgram, HelpAndVersionNeedNoDisplay) {
  const Outcome help = Execute(Game(), "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, Contains(HasSubstr("--data-dir")));

  const Outcome version = Execute(Game(), "--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_THAT(version.out, ElementsAre("Hueloom " + std::string(Install::version())));
}

// What the game wrote to standard error from its start until it had loaded its data and was sent away.
Lines StandardErrorOfALaunch(const std::string& flag) {
  // The flag is part of the names, giving "data" and "data--verbose". Were the folder shared, the
  // log of the first launch would satisfy the wait of the second at once.
  const fs::path data = TempDir() / ("data" + flag);
  const fs::path err = TempDir() / ("err" + flag);
  // The game runs until it is told to stop, so it is started by hand: Execute would wait for its
  // end and gives no process id to signal.
  const pid_t game = fork();
  if (game == 0) {
    freopen(err.c_str(), "w", stderr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without a flag the first null pointer already ends the argument list, and the one after it
    // is ignored.
    execl(Game().c_str(), "hueloom", "--offline", "--size", "270x480", "--data-dir", data.c_str(),
          flag.empty() ? nullptr : flag.c_str(), nullptr);
    // Reached only if the program could not be started. It leaves without running the exit
    // handlers inherited from the test program, and 127 then fails the check of the status.
    _exit(127);
  }
  // The launch is told to the analytics once the data is loading, well after the first frame.
  const auto hasLaunched = [&] {
    // The log does not exist at first, which counts as not launched yet.
    return ReadTextFile(data / "native-log.jsonl").value_or("").find("act_app_launch") != std::string::npos;
  };
  // Waits for at most 600 times 50 ms, about 30 seconds.
  for (int tries = 0; tries < 600 && !hasLaunched(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(hasLaunched());
  // Sent even when the launch was never seen, so that the wait below can come to an end.
  kill(game, SIGTERM);
  int status = 0;
  waitpid(game, &status, 0);
  // A game killed by the signal would not count as exited; it has to catch SIGTERM and quit with
  // 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return ReadLines(err);
}

TEST(GameProgram, OnlyErrorsReachStandardErrorUnlessVerbose) {
  EXPECT_EQ(StandardErrorOfALaunch(""), Lines{});
  EXPECT_THAT(StandardErrorOfALaunch("--verbose"), Contains("[info] First frame"));
}

// The built-in server keeps its stores in the data folder; one that cannot be opened leaves the game offline.
// A folder in place of the first day is a damaged file like any other, set aside, and the calendar begins.
TEST(DriveProgram, AServerStoreThatCannotBeOpenedLeavesTheGameOffline) {
  const std::pair<const char*, bool> stores[] = {{"accounts.db", false}, {"first_day.txt", true}};
  for (const auto& [store, isOpened] : stores) {
    SCOPED_TRACE(store);
    const fs::path server = TempDir() / "data/server";
    // Clears what the previous round left, so that each store is tried alone.
    fs::remove_all(TempDir() / "data");
    // Makes a folder under the name of the store's file, which then cannot be opened as a file.
    fs::create_directories(server / store);
    // Drive would pass --offline, and then the built-in server would not be tried.
    const Outcome outcome = Execute(Install::binDir() / "hueloom-drive", "--size 270x480 --data-dir data",
                                    "until Panel_SpecialJigsawGameView\n");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.out, ElementsAre(HasSubstr("\"ok\":true")));
    if (isOpened) {
      EXPECT_TRUE(fs::is_directory(server / (std::string(store) + ".damaged")));
      EXPECT_TRUE(fs::is_regular_file(server / store));
    } else {
      EXPECT_THAT(outcome.err, Contains(HasSubstr(store)));
    }
  }
}

TEST(DriveProgram, AnswersEveryCommandOverTwoLaunches) {
  // The empty line gets no answer, which leaves 20 for the 20 commands. The space and carriage
  // return after the file name are dropped, while the space inside it is kept.
  const std::vector<value> answers = Answers(
      "until Panel_SpecialJigsawGameView\nwindows\nboard\n\nplace 2\nwait 1\nboard\n"
      "wheel 135 200 3\nwait 1\nboard\ndrag 135 200 175 240 0.3\nwait 1\nboard\n"
      "tree\nshot a b.png \r\nstats\npause\nresume\ntap 135 200\n"
      "back\nuntil Panel_GameMainView\n");
  ASSERT_EQ(answers.size(), 20u);
  // Counted from 0, these are the four board commands: at the start, after placing, after the
  // wheel and after the drag.
  const value &first = answers[2], &played = answers[5], &zoomed = answers[8], &panned = answers[11];

  EXPECT_EQ(answers[1].at("windows"),
            Windows({"Panel_SpecialJigsawGameView", "Panel_SpecialJigsawGameLoading"}));
  EXPECT_EQ(PlacedCount(played), PlacedCount(first) + 2);
  EXPECT_NE(zoomed, played);
  EXPECT_NE(panned, zoomed);
  // The first node of the tree covers the whole 270x480 window.
  EXPECT_EQ(answers[12].at("nodes").at(0).at("rect"), value({0, 0, 270, 480}));
  const Bitmap shot = DecodeImage(ReadFile(TempDir() / "a b.png").value()).value();
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(270, 480));
  for (const char* counter : {"objects", "textures", "draw_calls"}) {
    EXPECT_GT(answers[14].at(counter).as_int64(), 0) << counter;
  }
  EXPECT_EQ(answers[14].at("errors"), 0);

  // The next launch remembers that the guide is over. Nothing is read after `close`.
  const std::vector<value> next = Answers("wait 5\ntap leading/setBtn\nclose\nstats\n");
  // The answers are those to wait, tap and close.
  EXPECT_EQ(next.size(), 3u);
}

TEST(DriveProgram, AFailureIsItsLastAnswer) {
  // The window is 270 wide, so 271 lies outside. The name "in" belongs to the file from which
  // Execute feeds the script, so no picture can be written beneath it.
  const std::pair<std::string, const char*> kCases[] = {
      {"dance", "unknown command"},      {"wait", "expected a number"},
      {"wait -1", "negative"},           {"stats now", "unexpected 'now'"},
      {"tap 271 5", "outside"},          {"tap no/where", "no active node"},
      {"place 1.5", "expected a count"}, {"until Nothing", "no window class"},
      {"shot in/a.png", "cannot write"}, {"until Panel_SpecialJigsawFinishView 0.1", "not shown"},
  };
  for (const auto& [command, says] : kCases) {
    SCOPED_TRACE(command);
    const Outcome outcome = Drive(command + "\nstats\n");
    EXPECT_EQ(outcome.exitCode, 1);
    // The stats after the failing command must stay unanswered, and out[0] needs the one line to
    // exist.
    ASSERT_EQ(outcome.out.size(), 1u);
    const value answer = boost::json::parse(outcome.out[0]);
    EXPECT_EQ(answer.at("ok"), false);
    EXPECT_THAT(answer.at("error").as_string().c_str(), HasSubstr(says));
  }
}

}  // namespace
}  // namespace hueloom::test
