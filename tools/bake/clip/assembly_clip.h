#pragma once

#include "bake/file_set.h"

namespace hueloom::bake {

// Writes a ten-second portrait MP4 in which the square SVG `picture`, cut into about `pieceCount` pieces,
// assembles itself under the SVG `logo` and the game's name. Throws BakeError.
void WriteAssemblyClip(const std::string& picture, int pieceCount, const std::string& logo, const Path& file);

}  // namespace hueloom::bake
