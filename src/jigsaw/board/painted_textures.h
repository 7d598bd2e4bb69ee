#pragma once

namespace hueloom {

class PJigsawController;

// Photographs the finished board, or failing a camera pose takes its colour picture, and puts the result into
// the picture's two painted-texture files and into the texture cache.
void SavePaintedTextures(const PJigsawController& board);

}  // namespace hueloom
