#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"

namespace hueloom {

// What the game takes itself to be running on.
enum class RuntimePlatform { Desktop, Android, Ios };

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

// Facts about the process and its lifecycle. The launcher sets the facts, and so can a test. Main thread
// only, though any thread may read the facts, which do not change once the game runs.
struct Application {
  static inline Event<bool> onPause;
  static inline Event<bool> onFocus;
  static inline Event<> onQuit;
  static inline Event<> onLowMemory;
  // The host listens here, and decides what it will open.
  static inline Event<std::string> onOpenUrl;

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  // An English name without blanks: "English", "ChineseSimplified", "German", ...
  static const std::string& systemLanguage();
  static void SetSystemLanguage(std::string language);
  static Reachability reachability();
  static void SetReachability(Reachability reachability);
  // The game's own writable folder.
  static const std::filesystem::path& dataDir();
  static void SetDataDir(std::filesystem::path folder);
  // Whether the developer tools can be reached.
  static bool isDebug();
  static void SetDebug(bool debug);

  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // A change reaches the components' hooks and then the event.
  static bool isPaused();
  static void SetPaused(bool paused);
  static bool isFocused();
  static void SetFocused(bool focused);

  // Asks the system to open an address.
  static void OpenURL(const std::string& url) { onOpenUrl.Raise(url); }

  // The loop ends after this frame; shutting down then runs the quit hooks.
  static void Quit();
  static bool isQuitting();
};

}  // namespace hueloom
