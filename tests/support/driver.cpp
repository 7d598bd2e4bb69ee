#include "support/driver.h"

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/render_loop.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace hueloom::test {
namespace {

struct Commands : std::map<std::string, void (*)(Arguments&, Reply&)> {};

void SetPaused(bool paused) {
  Application::SetFocused(!paused);
  Application::SetPaused(paused);
  RunFrames();
}

double SecondsOf(Arguments& arguments) {
  const double seconds = arguments.Number();
  if (seconds < 0) throw std::runtime_error("a time cannot be negative");
  return seconds;
}

// `rest` plays time as the sleeping loop of a window would: a frame only when something asked for one. Time
// that passes without a frame is owed to the next, which comes when it is due, or with the next command that
// runs frames, as input wakes a sleeping loop. What a shot shows then is what the window would show, so a
// screen that moves without asking for its frames stands still in it.
struct Rest {
  double slept = 0;  // Since the last frame began.
  // When the next frame is due, from the last frame's start, once asked after that frame; nothing for none.
  std::optional<std::optional<double>> due;
};

void RunFrameAfterRest() {
  Rest& rest = Immortal<Rest>();
  Time::SetFixedStep(std::exchange(rest.slept, 0.0));
  RunFrames();
  Time::SetFixedStep(kFrameSeconds);
  rest.due.reset();
}

void RestCommand(Arguments& arguments, Reply&) {
  Rest& rest = Immortal<Rest>();
  for (double left = SecondsOf(arguments);;) {
    if (!rest.due) rest.due = Frames::TakeDue();
    const std::optional<double> due = *rest.due;
    const double until = due ? std::max(*due, kFrameSeconds) - rest.slept : left + 1;
    if (until > left) {
      rest.slept += left;
      return;
    }
    rest.slept += until;
    left -= until;
    RunFrameAfterRest();
  }
}

void DragCommand(Arguments& arguments, Reply&) {
  const Vec2 from = arguments.Point();
  const Vec2 to = arguments.Point();
  Drag(from, to, SecondsOf(arguments));
}

void WheelCommand(Arguments& arguments, Reply&) {
  const Vec2 point = arguments.Point();
  Wheel(point, static_cast<float>(arguments.Number()));
}

void StatsCommand(Arguments&, Reply& reply) {
  reply["objects"] = World::objectCount();
  reply["textures"] = Resource::Count<Texture>();
  reply["draw_calls"] = RenderLoop::drawCalls();
  reply["errors"] = Log::errorCount();
}

const DriverCommand kCommands[] = {
    {"wait", [](Arguments& arguments, Reply&) { RunSeconds(SecondsOf(arguments)); }},
    {"rest", &RestCommand},
    {"drag", &DragCommand},
    {"wheel", &WheelCommand},
    {"back", [](Arguments&, Reply&) { Back(); }},
    {"pause", [](Arguments&, Reply&) { SetPaused(true); }},
    {"resume", [](Arguments&, Reply&) { SetPaused(false); }},
    {"close", [](Arguments&, Reply&) { Application::Quit(); }},
    {"shot", [](Arguments& arguments, Reply&) { Shot(arguments.Rest()); }},
    {"stats", &StatsCommand},
};

}  // namespace

DriverCommand::DriverCommand(const char* name, void (*run)(Arguments&, Reply&)) {
  Immortal<Commands>().emplace(name, run);
}

Driver::Driver(Options options, bool drawEveryFrame) {
  if (options.dataDir.empty()) options.dataDir = TempDir() / "data";
  if (!options.size) options.size = Vec2i(648, 1152);
  Time::SetFixedStep(kFrameSeconds);
  Random::Seed(1);
  m_launch.emplace(options, Launch::Mode::Scripted, WindowOptions{.drawEveryFrame = drawEveryFrame});
  RunFrames();
}

Reply Driver::Run(const std::string& line) {
  if (isClosed()) throw std::runtime_error("the game has ended");
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = Immortal<Commands>().find(name);
  if (command == Immortal<Commands>().end()) throw std::runtime_error("unknown command '" + name + "'");

  Reply reply{{"ok", true}};
  // Any other command that runs frames comes as input does to a sleeping loop: its first frame takes up the
  // time rested.
  static const std::set<std::string, std::less<>> kOnlyLook = {"rest",    "shot", "stats",
                                                               "windows", "tree", "board"};
  const bool runsFrames = !kOnlyLook.contains(name);
  if (runsFrames && Immortal<Rest>().slept > 0) RunFrameAfterRest();
  try {
    command->second(arguments, reply);
    if (!arguments.empty()) throw std::runtime_error("unexpected '" + arguments.Rest() + "'");
    if (runsFrames) Immortal<Rest>().due.reset();
  } catch (const std::exception& error) {
    throw std::runtime_error(line + ": " + error.what());
  }
  if (Application::isQuitting()) Close();
  return reply;
}

bool Arguments::empty() {
  return (m_words >> std::ws).eof();
}

bool Arguments::nextIsNumber() {
  return !empty() && (std::isdigit(m_words.peek()) || m_words.peek() == '-');
}

std::string Arguments::Word() {
  std::string word;
  if (!(m_words >> word)) throw std::runtime_error("an argument is missing");
  return word;
}

std::string Arguments::Rest() {
  if (empty()) throw std::runtime_error("an argument is missing");
  std::string rest;
  std::getline(m_words, rest);
  return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

double Arguments::Number() {
  double number = 0;
  if (!(m_words >> number)) throw std::runtime_error("expected a number");
  return number;
}

Vec2 Arguments::Point() {
  const double x = Number();
  return Vec2(x, Number());
}

}  // namespace hueloom::test
