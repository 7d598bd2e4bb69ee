/*
 * Holds the process facts and lifecycle flags in one shared Facts object, which the accessors read
 * and write without a lock. The plain setters only store, while a change of pause or focus also
 * goes to the World's hooks and then to the event's listeners. Quitting is just a flag here, which
 * Engine::Run checks between frames.
 */
#include "engine/application/application.h"

#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace hueloom {
namespace {

// These defaults stand until a setter replaces them, so code that sets nothing sees a focused,
// unpaused desktop at 60 frames per second.
struct Facts {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  std::string systemLanguage = "English";
  Reachability reachability = Reachability::LocalNetwork;
  std::filesystem::path dataDir;
  int targetFrameRate = 60;
  bool debug = false;
  bool paused = false;
  bool focused = true;
  bool quitting = false;
};

Facts& State() {
  return Immortal<Facts>();
}

}  // namespace

RuntimePlatform Application::platform() {
  return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
  State().platform = platform;
}
// The reference points into the shared state, so a later SetSystemLanguage changes the string that
// the caller holds.
const std::string& Application::systemLanguage() {
  return State().systemLanguage;
}
void Application::SetSystemLanguage(std::string language) {
  State().systemLanguage = std::move(language);
}
Reachability Application::reachability() {
  return State().reachability;
}
void Application::SetReachability(Reachability reachability) {
  State().reachability = reachability;
}
const std::filesystem::path& Application::dataDir() {
  return State().dataDir;
}
void Application::SetDataDir(std::filesystem::path folder) {
  State().dataDir = std::move(folder);
}
bool Application::isDebug() {
  return State().debug;
}
void Application::SetDebug(bool debug) {
  State().debug = debug;
}
int Application::targetFrameRate() {
  return State().targetFrameRate;
}
// Stored as given, even zero or less; Engine::Run raises the rate to at least 1 before dividing by
// it.
void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}
bool Application::isPaused() {
  return State().paused;
}
bool Application::isFocused() {
  return State().focused;
}
void Application::Quit() {
  State().quitting = true;
}
bool Application::isQuitting() {
  return State().quitting;
}

// The preferences are flushed last, so that what the hooks and listeners change on a pause is
// written too.
void Application::SetPaused(bool paused) {
  // The new value is stored before anyone is told, so a hook that asks isPaused gets the new
  // answer, and a repeated call ends here.
  if (std::exchange(State().paused, paused) == paused) return;
  if (paused) Input::PostCancelTouches();
  World::NotifyPause(paused);
  Guarded("pause", [paused] { onPause.Raise(paused); });
  // A paused app may be killed without further notice.
  if (paused) Preferences::Flush();
}

void Application::SetFocused(bool focused) {
  if (std::exchange(State().focused, focused) == focused) return;
  World::NotifyFocus(focused);
  Guarded("focus", [focused] { onFocus.Raise(focused); });
}

}  // namespace hueloom
