/*
 * Brings a run of the game up step by step and takes it down again. The constructor sets the
 * process-wide log and application state, then checks the assets, loads the settings and opens the
 * data folder, since the later parts read all three. The phone, the servers and the engine follow,
 * and the launch scene is loaded last. A step that fails throws, and the parts already made are
 * then destroyed.
 */
#include "desktop/launch.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "desktop/data_folder_lock.h"
#include "desktop/game_servers.h"
#include "desktop/phone/desktop_phone.h"
#include "desktop/quit_signals.h"
#include "engine/application/system_info.h"
#include "engine/assets/assets.h"
#include "engine/core/install.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

namespace hueloom {
namespace {

constexpr char kLaunchScene[] = "Launch";

// A relative XDG_DATA_HOME counts as unset. With /data there the answer is /data/hueloom; without
// it, a HOME of /home/player gives /home/player/.local/share/hueloom.
std::filesystem::path DefaultDataDir() {
  const char* const dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "hueloom";
  const char* const home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("there is no home folder; choose a place with --data-dir");
  return std::filesystem::path(home) / ".local/share/hueloom";
}

// Without any one of these the player would face an empty window.
void RequireAssets() {
  for (const char* name : {"settings.json", "shaders", "sprites", "texts"}) {
    const std::filesystem::path path = Install::assetsDir() / name;
    if (!FileExists(path) && !FolderExists(path)) {
      throw std::runtime_error("the game's assets are missing: there is no " + path.string());
    }
  }
}

// The shipped defaults go first so that the player's file, when one is named, is laid over them.
void LoadSettings(const Options& options) {
  const std::string defaults = Install::assetsDir() / "settings.json";
  for (const std::string& file : {defaults, options.settingsFile}) {
    std::string error;
    if (!file.empty() && !Settings::Load(file, &error)) {
      throw std::runtime_error("cannot use the settings: " + error);
    }
  }
}

void OpenDataDir(const Options& options) {
  const std::filesystem::path folder =
      options.dataDir.empty() ? DefaultDataDir() : std::filesystem::absolute(options.dataDir);
  if (!CreateFolder(folder)) throw std::runtime_error("cannot make the data folder " + folder.string());
  Application::SetDataDir(folder);
}

}  // namespace

// In order of start; they end in reverse, so the game can use the rest while it quits.
struct Launch::Parts {
  std::optional<DataFolderLock> lock;
  std::optional<desktop::DesktopPhone> phone;
  std::optional<GameServers> servers;
  std::optional<Engine> engine;
};

Launch::Launch(const Options& options, Mode mode, WindowOptions window) : m_parts(std::make_unique<Parts>()) {
  // Only errors reach standard error, from the first line on; the game sets the same once it is up.
  Log::SetFilter(LogLevel::Error);
  Log::SetVerbose(options.verbose);
  Application::SetDebug(options.debug);
  Application::SetPlatform(options.platform);
  if (options.offline) Application::SetReachability(Reachability::NotReachable);
  if (mode == Mode::Player) Application::SetSystemLanguage(SystemInfo::language());
  if (!options.language.empty()) Application::SetSystemLanguage(options.language);

  RequireAssets();
  LoadSettings(options);
  // The folder must exist before it can be locked, and the lock comes before the preferences are
  // opened in it, so a second game stops before it touches them.
  OpenDataDir(options);
  m_parts->lock.emplace(Application::dataDir());
  Preferences::Open(Application::dataDir() / "preferences.db");

  m_parts->phone.emplace(Application::dataDir(), mode == Mode::Player);
  if (mode == Mode::Player) desktop::QuitOnSignals();
  // Needs the loaded settings and the data folder, and has to settle the hosts before the launch
  // scene loads.
  m_parts->servers.emplace(options);

  // The sprites' pages decode while the window and the GPU come up.
  Assets::Atlas();
  window.size = options.size;
  window.offscreen = mode == Mode::Scripted;
  m_parts->engine.emplace(window);
  Scene::Load(kLaunchScene);
}

Launch::~Launch() {
  // Quitting the game may still change preferences, so the flush comes after it. The lock is
  // released later, with `m_parts`, when everything has been written.
  m_parts->engine.reset();
  Preferences::Flush();
}

Engine& Launch::engine() {
  return *m_parts->engine;
}

}  // namespace hueloom
