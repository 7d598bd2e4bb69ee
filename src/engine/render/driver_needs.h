#pragma once

#include <cstddef>
#include <string_view>

namespace hueloom {

// What the GL driver that draws asks of the game beyond the API, in one place: the renderer, the texture
// shelf and the window ask here rather than guess. Only the software rasteriser asks for anything; a GPU's
// driver needs none of it.
struct DriverNeeds {
  // For a program's `main`, before any thread exists. The software rasteriser starts a thread for each core
  // and wakes every one of them for each frame that it draws, however little of the screen changed, so that
  // a small frame costs more in wakes than in shading. Four keep a whole frame of a phone-sized window within
  // its time. A count given by the player or the system stands. The driver reads it once, as it loads; a
  // change to the environment after other threads have started would race their own reads of it.
  static void LimitRasteriserThreads();

  // What the driver of the current context needs; nothing without a context.
  static const DriverNeeds& current();
  // What a driver needs, by the renderer's name that it gives.
  static DriverNeeds Of(std::string_view renderer);

  // Has the driver let go of the storage of every texture deleted so far (see `holdsDeletedStorage`).
  // Draws; a no-op for a driver that needs none of it.
  static void ReleaseDeletedStorage();

  // The software driver sorts each triangle into the tiles that it covers before it draws any, and keeps all
  // that it sorted until the pass is drawn: the board's shadow, 282 pieces of some 15,000 triangles into one
  // target, held 20 MiB of it at once. Handed over a few thousand triangles at a time, a pass holds about 1
  // while the rasteriser keeps up, and is drawn to the same pixels. 0 for no limit.
  size_t trianglesPerFlush = 0;

  // The software driver queues each pass it is given in a slot of its own, the first idle one, and keeps
  // every texture that the pass sampled until that slot is used for another pass. So a deleted texture's
  // storage stays until enough passes have been queued behind it (`ReleaseDeletedStorage`).
  bool holdsDeletedStorage = false;

  // The software driver keeps the commands of every frame until they are handed over, which a swap does on a
  // display. Where a swap hands nothing over (SDL's off-screen driver), a frame ends with a flush instead:
  // the frames of the launch kept 13 MB of them in the heap until the screen was first copied.
  bool keepsUnflushedFrames = false;

  bool operator==(const DriverNeeds&) const = default;
};

}  // namespace hueloom
