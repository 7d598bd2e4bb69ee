/*
 * Renders the sound recipes to WAV files, one at a time. The instruments are read once and shared
 * by all recipes; each recipe is then parsed, mixed, encoded and written before the next is
 * opened. Files finished before a failure therefore stay in the output folder.
 */
#include "bake/sound/bake_sounds.h"

#include "bake/bake_error.h"
#include "bake/sound/mixer.h"
#include "bake/sound/wav.h"
#include "engine/codec/json.h"
#include "engine/storage/files.h"

namespace hueloom::bake {
namespace {

namespace fs = std::filesystem;

template <class T>
T ReadSource(const fs::path& file) {
  std::string error;
  const std::optional<std::string> text = ReadTextFile(file, &error);
  // Reading and parsing report through the same `error`, so the exception below covers both.
  std::optional<T> value = text ? ParseJsonAs<T>(*text, &error) : std::nullopt;
  if (!value) throw BakeError(file.string() + ": " + error);
  return std::move(*value);
}

Stereo MixFile(const fs::path& file, const Instruments& instruments) {
  // Stays outside the try block because its errors already name the file, which would otherwise
  // appear twice.
  const auto recipe = ReadSource<Recipe>(file);
  try {
    return MixRecipe(recipe, instruments);
  } catch (const BakeError& error) {
    throw BakeError(file.string() + ": " + error.what());
  }
}

}  // namespace

void BakeSounds(const fs::path& contentDir, const fs::path& outDir) {
  const fs::path sources = contentDir / "sounds";
  const auto instruments = ReadSource<Instruments>(sources / "instruments.json");
  for (const char* folder : {"Sound", "Music"}) {
    for (const std::string& name : ListFiles(sources / folder)) {
      if (!name.ends_with(".json")) continue;
      const fs::path target = (outDir / folder / name).replace_extension(".wav");
      const WriteResult written =
          WriteFileSafely(target, EncodeWav(MixFile(sources / folder / name, instruments)));
      if (!written) throw BakeError(target.string() + ": " + written.message());
    }
  }
}

}  // namespace hueloom::bake
