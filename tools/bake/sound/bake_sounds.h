#pragma once

#include <filesystem>

namespace hueloom::bake {

// Plays every recipe `contentDir`/sounds/FOLDER/NAME.json into `outDir`/FOLDER/NAME.wav, for the folders
// "Sound" and "Music". Throws BakeError, naming the file, at the first one that cannot be played or written.
void BakeSounds(const std::filesystem::path& contentDir, const std::filesystem::path& outDir);

}  // namespace hueloom::bake
