#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/math.h"

namespace hueloom {

class Material;
class RenderTexture;
class ShaderProgram;

// What the GL driver that draws asks of the game beyond the API, in one place: the renderer, the texture
// shelf, the shader programs, render textures and the window ask here rather than guess. Only the software
// rasteriser asks for anything; a GPU's driver needs none of it.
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

  // Has the driver build now the code that drawing one pass of `material` (whose program it is) into a
  // target like `target` (null is the screen) takes, as if each texture that it samples had `sampledSize`
  // (see `buildsCodeAtFirstDraw`). Draws no pixel; a no-op for a driver that needs none of it.
  static void BuildDrawCode(const ShaderProgram& program, const Material& material, int pass,
                            RenderTexture* target, Vec2i sampledSize);

  // Has the driver let go of what its compiler keeps (see `keepsCompilerLibrary`), for a frame that compiled.
  // A no-op for a driver that needs none of it.
  static void ReleaseCompiler();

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

  // The software driver builds code for each pass, state, target and kind of texture when it first draws
  // with them, which can take a visible frame. Of a texture's size, that code depends only on whether each
  // side is a power of two. A draw of the pass with an empty scissor has it built, and leaves out every
  // pixel after (`BuildDrawCode`, which Graphics::Prepare asks for while a loading screen shows).
  bool buildsCodeAtFirstDraw = false;

  // The software driver keeps its compiler's library of built-in functions (6 to 11 MiB) for as long as the
  // context might compile again. Most frames compile nothing, so it goes after the draws of each frame that
  // did (the shader programs say when), and the next program builds it again: its link takes about 2 ms,
  // where one found in the shader cache takes 0.3. Its pages lie among what the frame's draws kept, so the
  // heap is trimmed after it (2 ms), which hands back the other holes of a board's opening too: the big board
  // at rest went from 215 to 196 MiB resident (`ReleaseCompiler`).
  bool keepsCompilerLibrary = false;

  // The software driver copies pixels between a texture and the screen as plain memory where the two are laid
  // out alike, and the window system keeps its screen blue first, whatever the driver names as its read
  // format. So a texture made like the screen (RenderTexture::CreateLikeScreen) is laid out blue first where
  // the driver offers that. Such copies are also kept upside down, as this driver keeps the screen; that is
  // the same for every driver, since a GPU's copy turns rows over at no cost (Device::CopyScreen).
  bool screenLayoutForCopies = false;

  bool operator==(const DriverNeeds&) const = default;
};

}  // namespace hueloom
