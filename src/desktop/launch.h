#pragma once

#include <memory>

#include "desktop/options.h"
#include "engine/application/engine.h"

namespace hueloom {

// One run of the game: its data folder, settings, window, native layer and server. Once in a process.
class Launch {
 public:
  enum class Mode {
    Player,
    // Off screen; opens nothing outside, and writes only inside the data folder.
    Scripted,
  };

  // Ready for the first frame. Throws std::runtime_error with one line for the player.
  Launch(const Options& options, Mode mode, WindowOptions window = {});
  // Quits the game, which saves.
  ~Launch();

  Engine& engine();

 private:
  struct Parts;
  std::unique_ptr<Parts> m_parts;
};

}  // namespace hueloom
